#pragma once

#include <vector>

#include "platform/base/random.h"
#include "platform/base/service.h"
#include "platform/render/drawing/image.h"
#include "platform/render/drawing/pixel_snapper.h"
#include "platform/render/drawing/plane_map.h"

namespace Varnel {

class Camera;
class Rasterizer;
class Renderer;

/// The running cameras and renderers, and the order in which they are drawn.
class Stage : public Service<Stage> {
public:
    void Add(Camera& camera) { cameras.push_back(&camera); }
    void Remove(Camera& camera) { std::erase(cameras, &camera); }
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    /// In the order of their enabling.
    const std::vector<Camera*>& Cameras() const { return cameras; }
    /// Randomness for looks alone, which leaves the game's generator undisturbed.
    Generator& Chance() { return chance; }

    /// Covers the whole screen, and leaves it as the rasterizer's target.
    void Draw(Rasterizer& raster);

private:
    void DrawView(Rasterizer& raster, const Camera& camera);
    /// Draws the renderers in `seen` through `view`.
    void DrawRenderers(Rasterizer& raster, const Camera& camera, Rect seen, float farthest, const Affine& view);
    /// For a rasterizer that draws upright pictures cheaply: draws the view upright on the side and turns it onto
    /// the target as a whole. False, with nothing drawn, if the view is not a turned one. `pixels` is the camera's
    /// viewport and `flatView` is `view` without z, as DrawView has them.
    bool DrawTurnedView(Rasterizer& raster, const Camera& camera, Rect pixels, Rect seen, float farthest,
                        const Affine& view, const PlaneMap& flatView);
    /// From back to front.
    std::vector<const Renderer*> RenderersIn(Rect area, float maxZ) const;

    /// Whether `camera` draws `renderer`, as far as secluded cameras go.
    bool IsSeenBy(const Renderer& renderer, const Camera& camera) const;

    std::vector<Camera*> cameras;
    /// The secluded ones among them, for the present picture.
    std::vector<const Camera*> secluded;
    /// The order is of no account, as drawing sorts them. A renderer that leaves makes a gap that the next one fills,
    /// so that no other renderer is touched: in a big fight the others are far out of the caches.
    std::vector<Renderer*> renderers;
    std::vector<size_t> freeSlots;
    PixelSnapper snapper;
    std::unique_ptr<Image> sidePicture;
    /// Side pictures outgrown in this picture, which what waits to be painted may still read.
    std::vector<std::unique_ptr<Image>> outgrown;
    Generator chance;
};

}  // namespace Varnel
