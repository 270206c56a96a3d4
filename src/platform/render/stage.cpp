#include "platform/render/stage.h"

#include <algorithm>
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
    renderer.stageSlot = renderers.size();
    renderers.push_back(&renderer);
}

void Stage::Remove(Renderer& renderer) {
    renderers.back()->stageSlot = renderer.stageSlot;
    renderers[renderer.stageSlot] = renderers.back();
    renderers.pop_back();
}

void Stage::Draw(Rasterizer& raster) {
    std::vector<Camera*> ordered = cameras;
    std::ranges::stable_sort(ordered, {}, &Camera::depth);
    if (std::ranges::none_of(ordered, CoversScreen)) raster.Clear(Colors::BLACK);
    snapper.BeginPicture();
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
    const Rect nearby = Rect::Around(seen.Center(), seen.Size() + 2 * CULLING_MARGIN);
    for (const Renderer* renderer : RenderersIn(nearby, pose.origin.z + camera.farClip)) {
        if (camera.target && renderer->material.texture == camera.target) continue;
        Guarded(*renderer, [&] { renderer->Draw(raster, snapper.ViewFor(renderer->Object(), view)); });
    }
}

std::vector<const Renderer*> Stage::RenderersIn(Rect area, float maxZ) const {
    std::vector<std::tuple<DrawLayer, int, float, uint64_t, const Renderer*>> found;
    for (const Renderer* renderer : renderers) {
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
