#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace Varnel {

class Rasterizer;
struct Brush;

/// From back to front. Inside a layer things are drawn by `order`, then far z before near, then as they were authored.
VARNEL_ENUM(DrawLayer, backdrop, scenery, devices, ground, play, player, effects, foreground, overlay);

struct Material {
    static void Describe(Type<Material>& type);

    /// For meshes and lines; a sprite brings its own.
    Texture texture;
    /// A name for game code to go by. "Additive" adds light; any other blends.
    std::string shader = "Sprites/Default";
    Color color;
    /// Texture coordinates are multiplied by `tiling` and moved by `offset`. v runs upward, and textures repeat.
    Vec2 offset{0};
    Vec2 tiling{1};
    /// How much of the picture is washed out to white, 0 to 1.
    float flashAmount = 0;
    /// How strongly the flash glows, 0 to 1.
    float selfIllum = 0;
};

/// Something that cameras draw. Disable the component to hide it.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);

    /// This renderer's own.
    Material material;
    DrawLayer layer = DrawLayer::play;
    int order = 0;

protected:
    Renderer();

    void OnEnable() override;
    void OnDisable() override;
    /// The material's colour, flash and blending, without a picture.
    Brush MaterialBrush(Color tint = {}) const;

private:
    friend class RenderSystem;
    friend class Stage;

    /// A box in the world that holds all that Draw would show.
    virtual Rect Bounds() const = 0;
    /// `view` maps the world to the rasterizer.
    virtual void Draw(Rasterizer& raster, const Affine& view) const = 0;
    /// Adds the images worth decoding ahead of time. Null entries are allowed.
    virtual void ListImages(std::vector<Image*>& images) const;

    /// Rises in the order of making, which is the authored order.
    uint64_t serial;
    size_t stageSlot = 0;
};

}  // namespace Varnel
