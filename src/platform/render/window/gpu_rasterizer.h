#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/render/drawing/rasterizer.h"

namespace Varnel {

/// Draws through SDL's accelerated renderer, which batches what follows on from the same texture.
class GpuRasterizer final : public Rasterizer {
public:
    /// Null when the window can have no accelerated renderer.
    static std::unique_ptr<GpuRasterizer> For(SDL_Window& window);

    /// True when OpenGL is only imitated on the processor.
    bool IsEmulated() const;
    Vec2 ScreenSize() const;
    void SetVSync(bool isOn) { SDL_RenderSetVSync(renderer.get(), isOn); }
    void Begin();
    void Present() { SDL_RenderPresent(renderer.get()); }

    void SetTarget(Image* image) override;
    void SetClip(PixelBox box) override;
    PixelBox Clip() const override { return clip; }
    void Clear(Color color) override;
    void DrawPatch(const Brush& brush, const Patch& patch, const PlaneMap& toTarget) override;
    void DrawTriangles(const Brush& brush, std::span<const Vertex> vertices) override;

private:
    enum class Look { picture, silhouette };
    struct Upload {
        std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture{nullptr, SDL_DestroyTexture};
        uint64_t lastPicture = 0;
    };

    explicit GpuRasterizer(SDL_Renderer* made) : renderer(made, SDL_DestroyRenderer) {}

    SDL_Texture* TextureOf(Image& image, Look look);
    void Submit(const Brush& brush, std::span<const Vertex> vertices, Look look);

    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer;
    std::map<std::pair<uint64_t, Look>, Upload> uploads;
    std::vector<SDL_Vertex> batch;
    PixelBox targetBox;
    PixelBox clip;
    uint64_t picture = 0;
};

}  // namespace Varnel
