#include "platform/render/drawing/pixel_snapper.h"

#include "platform/render/drawing/plane_map.h"
#include "platform/scene/scene_object.h"

namespace Varnel {

namespace {

/// A body at rest still stirs by less than this many units.
constexpr float LEAST_MOVE = 1e-4f;

}  // namespace

void PixelSnapper::BeginPicture() {
    std::erase_if(tracks, [this](const auto& entry) { return entry.second.picture != picture; });
    ++picture;
}

Affine PixelSnapper::ViewFor(const SceneObject& object, Affine view) {
    if (!PlaneMap::Of(view).IsUpright()) return view;
    const Vec2 anchor = view.Apply(Follow(object).anchor);
    // Off the middle, where an object that the camera is centred on would flicker between two pixels.
    view.origin += Vec3(glm::floor(anchor + 0.45f) - anchor, 0);
    return view;
}

const PixelSnapper::Track& PixelSnapper::Follow(const SceneObject& object) {
    Track& track = tracks[object.Serial()];
    if (track.picture == picture) return track;
    const Vec2 position = object.DrawnToWorld().origin;
    const Ref<SceneObject> parent = object.Parent();
    const Track above = parent ? Follow(*parent) : Track{};
    const bool hasMoved = track.picture != 0 && Distance(position, track.position) > LEAST_MOVE;
    track = {position, hasMoved && !above.isMoving ? position : above.anchor, hasMoved || above.isMoving, picture};
    return track;
}

}  // namespace Varnel
