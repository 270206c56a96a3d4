#include "platform/render/stage.h"

#include <algorithm>
#include <iterator>
#include <tuple>

#include "platform/render/camera.h"
#include "platform/render/drawing/rasterizer.h"
#include "platform/render/renderer.h"

namespace Varnel {

namespace {

/// Culling goes by the pose in the game, from which the drawn one may be up to a step's travel away.
constexpr float CULLING_MARGIN = 1.5f;
constexpr float DEPTH_STEPS = 10000;

bool CoversScreen(const Camera* camera) {
    return !camera->target && camera->background.a >= 1 && camera->viewport == Rect{0, 0, 1, 1};
}

}  // namespace

void Stage::Add(Renderer& renderer) {
    if (freeSlots.empty()) {
        renderer.stageSlot = renderers.size();
        renderers.push_back(&renderer);
    } else {
        renderer.stageSlot = freeSlots.back();
        freeSlots.pop_back();
        renderers[renderer.stageSlot] = &renderer;
    }
}

void Stage::Remove(Renderer& renderer) {
    renderers[renderer.stageSlot] = nullptr;
    freeSlots.push_back(renderer.stageSlot);
}

void Stage::Draw(Rasterizer& raster) {
    std::vector<Camera*> ordered = cameras;
    std::ranges::stable_sort(ordered, {}, &Camera::depth);
    if (std::ranges::none_of(ordered, CoversScreen)) raster.Clear(Colors::BLACK);
    secluded.clear();
    std::ranges::copy_if(ordered, std::back_inserter(secluded), &Camera::isSecluded);
    snapper.BeginPicture();
    // The last picture has been painted.
    outgrown.clear();
    for (const Camera* camera : ordered) DrawView(raster, *camera);
    raster.SetTarget(nullptr);
}

void Stage::DrawView(Rasterizer& raster, const Camera& camera) {
    const Affine pose = camera.Object().DrawnToWorld();
    const Affine view = camera.ViewFrom(pose);
    const PlaneMap flatView = PlaneMap::Of(view);
    const Rect pixels = camera.PixelArea();
    raster.SetTarget(camera.target.Source());
    raster.SetClip(PixelBox::Nearest(pixels));
    if (camera.background.a >= 1 || camera.target) {
        raster.Clear(camera.background);
    } else {
        raster.DrawPatch({.color = camera.background}, {pixels.Min(), pixels.Size()}, {});
    }
    if (!flatView.IsInvertible()) return;

    const Rect seen = flatView.Inverse().Bounds(pixels);
    const float farthest = pose.origin.z + camera.farClip;
    if (!flatView.IsUpright() && raster.DrawsTurnedPatchesSlowly() &&
        DrawTurnedView(raster, camera, pixels, seen, farthest, view, flatView)) {
        return;
    }
    DrawRenderers(raster, camera, seen, farthest, view);
}

void Stage::DrawRenderers(Rasterizer& raster, const Camera& camera, Rect seen, float farthest, const Affine& view) {
    const Rect nearby = Rect::Around(seen.Center(), seen.Size() + 2 * CULLING_MARGIN);
    for (const Renderer* renderer : RenderersIn(nearby, farthest)) {
        if (camera.target && renderer->material.texture == camera.target) continue;
        if (!secluded.empty() && !IsSeenBy(*renderer, camera)) continue;
        Guarded(*renderer, [&] { renderer->Draw(raster, snapper.ViewFor(renderer->Object(), view)); });
    }
}

bool Stage::IsSeenBy(const Renderer& renderer, const Camera& camera) const {
    if (camera.isSecluded) return renderer.Object().IsInside(camera.Object());
    return std::ranges::none_of(secluded,
                                [&](const Camera* other) { return renderer.Object().IsInside(other->Object()); });
}

bool Stage::DrawTurnedView(Rasterizer& raster, const Camera& camera, Rect pixels, Rect seen, float farthest,
                           const Affine& view, const PlaneMap& flatView) {
    // The turn about the middle of the viewport that leaves the view upright.
    const Vec2 direction = flatView.xAxis / Length(flatView.xAxis);
    PlaneMap turn{direction, {-direction.y, direction.x}};
    turn.origin = pixels.Center() - turn.Turn(pixels.Center());
    const PlaneMap upright = turn.Inverse() * flatView;
    if (!upright.IsUpright() || !turn.IsInvertible()) return false;

    const Rect around = turn.Inverse().Bounds(pixels);
    const Vec2 corner = glm::floor(around.Min()) - 1.0f;
    const Vec2 size = glm::ceil(around.Max()) + 1.0f - corner;
    // It only grows, since a size that changes with every turn would have memory taken and given back every picture,
    // and by an eighth more than is asked for, since a shaking camera turns a little further in each of the next
    // pictures, and a 4K picture that grows in each of them takes as long to make ready as several to paint.
    if (!sidePicture || glm::any(glm::greaterThan(size, sidePicture->Box().Size()))) {
        const Vec2 room = glm::ceil((sidePicture ? glm::max(size, sidePicture->Box().Size()) : size) * 1.125f);
        // An earlier turned view of this picture may still be waiting to be painted from the old one, so it is kept
        // until the next picture, rather than painted now by itself.
        if (sidePicture) outgrown.push_back(std::move(sidePicture));
        sidePicture = std::make_unique<Image>(Bitmap(static_cast<int>(room.x), static_cast<int>(room.y)));
    }
    const PixelBox part{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};

    const PlaneMap toSide = PlaneMap{{1, 0}, {0, 1}, -corner} * turn.Inverse();
    Affine sideView;
    sideView.axes[0] = Vec3(toSide.xAxis, 0);
    sideView.axes[1] = Vec3(toSide.yAxis, 0);
    sideView.origin = Vec3(toSide.origin, 0);
    const PixelBox clip = raster.Clip();
    raster.SetTarget(sidePicture.get());
    raster.SetClip(part);
    // Over an opaque background, which then needs no blending under it, since the side picture hides it all.
    const bool isOpaque = camera.background.a >= 1;
    raster.Clear(isOpaque ? camera.background : Colors::CLEAR);
    DrawRenderers(raster, camera, seen, farthest, sideView * view);

    raster.SetTarget(camera.target.Source());
    raster.SetClip(clip);
    Brush side = Brush{}.With(sidePicture.get(), part);
    side.isOpaque = isOpaque;
    raster.DrawPatch(side, {.corner = corner, .span = size, .snap = Snap::never}, turn);
    return true;
}

std::vector<const Renderer*> Stage::RenderersIn(Rect area, float maxZ) const {
    std::vector<std::tuple<DrawLayer, int, float, uint64_t, const Renderer*>> found;
    for (const Renderer* renderer : renderers) {
        if (!renderer) continue;
        // Rounded, so that the residue of a half turn cannot reorder the parts of a mirrored figure.
        const float z = std::round(renderer->Object().Position().z * DEPTH_STEPS) / DEPTH_STEPS;
        if (z <= maxZ && renderer->Bounds().Overlaps(area)) {
            found.emplace_back(renderer->layer, renderer->order, -z, renderer->serial, renderer);
        }
    }
    std::ranges::sort(found);
    std::vector<const Renderer*> sorted;
    sorted.reserve(found.size());
    for (const auto& entry : found) sorted.push_back(std::get<const Renderer*>(entry));
    return sorted;
}

}  // namespace Varnel
