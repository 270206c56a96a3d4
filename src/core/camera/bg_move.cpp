/*
 * Moves a background layer by a share of the camera's movement, and holds it still while a
 * checkpoint is being restored. The state decides what a frame does: `ok` follows, `lockWrite`
 * rests until SetDatas delivers the saved place, and `isWrite` rests until the camera comes near
 * the target position.
 */
#include "core/camera/bg_move.h"

#include "core/common/tags.h"
#include "core/common/utils.h"
#include "platform/storage/document.h"

namespace Varnel::Game {
namespace {

/// How near to its saved place the camera has to come before a restored layer moves again.
constexpr float RESUME_DISTANCE = 3;

}  // namespace

void BgMove::Datas::Describe(Document<Datas>& doc) {
    doc.Element("position", &Datas::position, Utils::RequireInLevel).Element("name", &Datas::name);
}

void BgMove::Describe(Type<BgMove>& type) {
    type.Setting("oxSpeed", &BgMove::oxSpeed)
        .Setting("oySpeed", &BgMove::oySpeed)
        .Readable("isWaitForWriteData", &BgMove::isWaitForWriteData);
}

void BgMove::SetDatas(const Datas& saved) {
    Object().SetPosition(saved.position);
    isWaitForWriteData = LockWriteData::isWrite;
}

void BgMove::OnFirstFrame() {
    camera = Scene::FindByTag(Tags::TAG_MAIN_CAMERA);
    if (!camera) {
        Log::Error("{}: no main camera to follow", Object().Path());
        return;
    }
    // SetDatas has already run. The last camera position must stay the one given with the target,
    // so it is not overwritten below.
    if (isWaitForWriteData == LockWriteData::isWrite) return;
    const Ref<ISavedLayers> checkpoint = provider<ISavedLayers>;
    if (checkpoint && checkpoint->IsLockGgForWrite(*this)) isWaitForWriteData = LockWriteData::lockWrite;
    // Without this the first frame would count the camera's whole distance from the origin as
    // movement.
    gLastPosition = camera->Position();
}

void BgMove::OnFrame() {
    if (!camera) return;
    const Vec2 cameraPosition = camera->Position();
    if (isWaitForWriteData == LockWriteData::ok) {
        const Vec2 share{oxSpeed, oySpeed};
        // The exchange stores the new position while reading the old one, so each movement counts
        // once. With a share of 0.5, a camera move of 2 shifts the layer by 1.
        Object().Move((cameraPosition - std::exchange(gLastPosition, cameraPosition)) * share);
        Object().ShareInterpolation(*camera, share);
    } else if (isWaitForWriteData == LockWriteData::isWrite) {
        // The last position is left alone here, so the first following frame also makes up the way
        // between the target position and the camera.
        if (Distance(targetCameraPosition, cameraPosition) < RESUME_DISTANCE) isWaitForWriteData = LockWriteData::ok;
    }
}

VARNEL_REGISTER(BgMove);

}  // namespace Varnel::Game
