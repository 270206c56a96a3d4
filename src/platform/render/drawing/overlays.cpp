/*
 * Passes sprites, text and outlines on to the rasterizer, with each Affine reduced to a PlaneMap.
 * ScreenPainter draws with the maps it is given and narrows the clip in nested steps. DrawOutlines
 * gives components a pen that takes world coordinates and maps them through the main camera.
 */
#include "platform/render/drawing/overlays.h"

#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/drawing/shapes.h"
#include "platform/render/drawing/typesetter.h"
#include "platform/render/outline.h"

namespace Varnel {

namespace {

constexpr float LINE_PIXELS = 1.5f;

class OutlinePen final : public Outline {
public:
    OutlinePen(Rasterizer& rasterizer, const PlaneMap& worldToScreen) : raster(rasterizer), view(worldToScreen) {}

    void Line(Vec2 from, Vec2 to, Color color) override {
        // Turned without the origin, since this is a direction and not a place.
        const Vec2 along = view.Turn(to - from);
        const Vec2 across = Normalized(Vec2(-along.y, along.x)) * LINE_PIXELS;
        // The patch's x axis runs along the line and its y axis across it, 1.5 pixels long.
        // Starting at -0.5 puts half of that, 0.75 pixels, on each side. The thickness is set
        // after mapping, so zoom does not change it.
        raster.DrawPatch({.color = color}, {.corner = {0, -0.5f}, .snap = Snap::never},
                         {along, across, view.Apply(from)});
    }

    void FilledBox(Vec2 center, Vec2 size, Color color, const Affine& space) override {
        // The right-hand map applies first: from the box's own space to the world, then to the
        // screen.
        raster.DrawPatch({.color = color}, {center - size / 2.0f, size}, view * PlaneMap::Of(space));
    }

private:
    Rasterizer& raster;
    PlaneMap view;
};

}  // namespace

void ScreenPainter::DrawSprite(const Sprite& sprite, SpriteFill fill, Rect area, Color color, const Affine& toScreen) {
    Shapes::DrawSprite(raster, {.color = color}, sprite, fill, area, PlaneMap::Of(toScreen));
}

void ScreenPainter::DrawText(std::string_view text, const TextStyle& style, Rect area, const Affine& toScreen) {
    Typesetter::Current().Draw(raster, {}, text, style, area, PlaneMap::Of(toScreen));
}

void ScreenPainter::PushClip(Rect screenArea) {
    // An intersection cannot be undone, so the outer clip is saved before it is narrowed. A nested
    // clip can never show more than the one around it.
    outerClips.push_back(raster.Clip());
    raster.SetClip(PixelBox::Nearest(screenArea).Within(raster.Clip()));
}

void ScreenPainter::PopClip() {
    // Needs a PushClip that has not been popped yet; the stack must not be empty.
    raster.SetClip(outerClips.back());
    outerClips.pop_back();
}

void DrawOutlines(Rasterizer& raster) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // A camera's target is taken to be shown over the whole screen.
    const Vec2 stretch = camera->target ? Display::Size() / camera->target.PixelSize() : Vec2(1);
    // The camera's view applies first, then the stretch: with a target half as wide as the screen,
    // x is doubled.
    OutlinePen pen(raster, PlaneMap{{stretch.x, 0}, {0, stretch.y}} *
                               PlaneMap::Of(camera->ViewFrom(camera->Object().DrawnToWorld())));
    for (const Ref<Component>& component : Scene::FindAll<Component>()) {
        Guarded(*component, [&] { component->OnOutline(pen); });
    }
}

}  // namespace Varnel
