/*
 * Lets places in the level influence the camera. One trigger alternates between two states, run
 * once per physics step: idle, with the follower in charge, and moving, with the follower locked
 * and the camera drawn to a goal. The other reports to the follower when the tagged player enters
 * or leaves its collider.
 */
#include "core/camera/camera_triggers.h"

#include <algorithm>

#include "core/common/tags.h"
#include "platform/render/outline.h"

namespace Varnel::Game {
namespace {

constexpr float GOAL_MARK_RADIUS = 0.25f;

}  // namespace

void TriggerMoveCamera::Describe(Type<TriggerMoveCamera>& type) {
    type.Setting("cameraMovePosition", &TriggerMoveCamera::cameraMovePosition)
        .Setting("moveSpeed", &TriggerMoveCamera::moveSpeed)
        .Setting("collideSize", &TriggerMoveCamera::collideSize)
        .Setting("layers", &TriggerMoveCamera::layers)
        .Readable("state", &TriggerMoveCamera::state);
}

void TriggerMoveCamera::OnFirstFrame() {
    camLook = CameraLookPlayer::instance();
    state.Restart(&TriggerMoveCamera::StIdle);
}

State TriggerMoveCamera::StIdle() {
    // Each return to this state hands the camera back to the follower.
    camLook->lockUpdateMove = false;
    while (!IsUnitInside()) co_yield true;
    state.SetState(&TriggerMoveCamera::StMoveToPosition);
    camLook->lockUpdateMove = true;
}

State TriggerMoveCamera::StMoveToPosition() {
    // The second test runs only when the overlap finds nobody, and goes by the positions of the
    // players registered so far.
    while (IsUnitInside() || isGuyStillThere()) {
        SceneObject& camera = camLook->Object();
        // The step shrinks with the distance, so the camera slows as it nears the goal: 10 units
        // away, at speed 1 and a step of 0.02 seconds, it moves 0.2.
        camera.Move((Goal() - Vec2(camera.Position())) * Time::Delta() * moveSpeed);
        co_yield true;
    }
    state.SetState(&TriggerMoveCamera::StIdle);
}

bool TriggerMoveCamera::IsUnitInside() {
    const Ref<Collider> inside = Rectangle().Overlap(Position(), layers.mask);
    if (!inside) return false;
    // A collider on the chosen layers that belongs to no camera target still counts as inside, but
    // is not registered.
    const auto guy = inside->Object().Get<ICameraTarget>();
    if (guy && std::find(guys.begin(), guys.end(), guy.Get()) == guys.end()) guys.push_back(guy);
    return true;
}

bool TriggerMoveCamera::isGuyStillThere() {
    const auto isInside = [this](const Ref<ICameraTarget>& guy) {
        return guy && Rectangle().Contains(Position(), guy->TargetObject().Position());
    };
    const auto lastOutside = std::find_if_not(guys.rbegin(), guys.rend(), isInside);
    // The base of a reverse iterator lies one past its element, hence the step back. A destroyed
    // player counts as outside and is dropped this way too.
    if (lastOutside != guys.rend()) guys.erase(std::prev(lastOutside.base()));
    return std::ranges::any_of(guys, isInside);
}

void TriggerMoveCamera::OnOutline(Outline& outline) const {
    Rectangle().Draw(outline, Position(), Colors::CYAN);
    outline.Circle(Goal(), GOAL_MARK_RADIUS, Colors::RED);
}

void StopMovingZone::Describe(Type<StopMovingZone>& type) {
    type.Setting("stopOx", &StopMovingZone::stopOx).Setting("stopOy", &StopMovingZone::stopOy);
}

void StopMovingZone::OnFirstFrame() {
    guy = Scene::FindByTag(Tags::TAG_PLAYER);
    cam = CameraLookPlayer::instance();
}

void StopMovingZone::OnTriggerEnter(Collider& other) {
    // Only the object found by tag at the first frame counts; other colliders are ignored.
    if (cam && &other.Object() == guy) cam->AddClampZone(*this);
}

void StopMovingZone::OnTriggerExit(Collider& other) {
    if (cam && &other.Object() == guy) cam->ReleaseClampZone(*this);
}

VARNEL_REGISTER(TriggerMoveCamera);
VARNEL_REGISTER(StopMovingZone);

}  // namespace Varnel::Game
