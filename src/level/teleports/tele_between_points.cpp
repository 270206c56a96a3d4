/*
 * Runs a teleport as a chain of coroutine states that OnFrame steps: wait for a player in the box,
 * raise the fade, move player and camera, then wait to be ready again. IsGuyInTelepo stores the
 * player in `guy`, and the states after it rely on that until StateTeleported gives it up. The
 * pause lock is taken when the fade starts and released after the arrival. OnCheck and OnOutline
 * stand apart from this and help whoever builds the level.
 */
#include "level/teleports/tele_between_points.h"

#include "core/camera/limit_unit.h"
#include "core/camera/zone_limitation.h"
#include "core/common/layers.h"
#include "core/common/tags.h"
#include "platform/render/outline.h"
#include "platform/scene/checker.h"
#include "player/gear/grenade.h"
#include "player/guy/guy.h"
#include "progression/checkpoint/save_point_data.h"
#include "progression/services.h"

namespace Varnel::Game {

VARNEL_REGISTER(TeleBetweenPoints);

namespace {

constexpr std::string_view FADE_PARAMETER = "Guy_Into_Teleport";
constexpr std::string_view FADE_WAIT_STATE = "Fade_skip_wait";
constexpr float MARKER_SIZE = 0.5f;
/// The camera keeps half a unit inside its limit; this leaves room for rounding.
constexpr float CAMERA_WALL_DISTANCE = 0.49f;

}  // namespace

void TeleBetweenPoints::Describe(Type<TeleBetweenPoints>& type) {
    type.Setting("destination", &TeleBetweenPoints::destination)
        .Setting("guyTeleportPosition", &TeleBetweenPoints::guyTeleportPosition)
        .Setting("cameraTeleportPosition", &TeleBetweenPoints::cameraTeleportPosition)
        .Setting("moveLimitZoneName", &TeleBetweenPoints::moveLimitZoneName)
        .Setting("swichToOnTime", &TeleBetweenPoints::swichToOnTime)
        .Setting("activeTeleportKeyUp", &TeleBetweenPoints::activeTeleportKeyUp)
        .Setting("swichToOn", &TeleBetweenPoints::swichToOn)
        .Setting("checkPoint", &TeleBetweenPoints::checkPoint)
        .Setting("trigger", &TeleBetweenPoints::trigger)
        .Setting("fade", &TeleBetweenPoints::fade)
        .Setting("fadeGuyDirect", &TeleBetweenPoints::fadeGuyDirect)
        .Setting("guyDirectAfter", &TeleBetweenPoints::guyDirectAfter)
        .Setting("savePointToXml", &TeleBetweenPoints::savePointToXml)
        .Readable("state", &TeleBetweenPoints::state);
}

// With a destination at (10, 2) and an offset of (1, 0) the player arrives at (11, 2); without one
// the offset itself is the world position, (1, 0).
Vec2 TeleBetweenPoints::GuyTeleportPosition() const {
    return destination ? Vec2(destination->Position()) + guyTeleportPosition : guyTeleportPosition;
}

Vec2 TeleBetweenPoints::CameraTeleportPosition() const {
    return destination ? Vec2(destination->Position()) + cameraTeleportPosition : cameraTeleportPosition;
}

void TeleBetweenPoints::OnOutline(Outline& outline) const {
    trigger.Draw(outline, triggerOrigin, state == &TeleBetweenPoints::StateIdle ? Colors::BLUE : Colors::RED);
    const auto pointAt = [&](Vec2 target, Color color) {
        outline.Line(Position(), target, color);
        outline.Cross(target, MARKER_SIZE, color);
    };
    pointAt(GuyTeleportPosition(), Colors::YELLOW);
    pointAt(CameraTeleportPosition(), Colors::RED);
}

void TeleBetweenPoints::OnCheck(Checker& checker) const {
    if (fade) {
        fade->Expect(checker, {FADE_PARAMETER}, {FADE_WAIT_STATE});
    } else {
        checker.Fail(*this, "has no fade");
    }
    if (checker.SceneRoot()) CheckCameraLimit(checker);
}

void TeleBetweenPoints::CheckCameraLimit(Checker& checker) const {
    const Ref<ZoneLimitation> limits = checker.SceneRoot()->GetInTree<ZoneLimitation>();
    const Ref<LimitUnit> limit = limits ? limits->Object().Find<LimitUnit>(moveLimitZoneName) : nullptr;
    // During play the same missing name does not stop the teleport: StateTeleport logs an error
    // and carries on.
    if (!limit) return checker.Fail(*this, fmt::format("the camera has no limit \"{}\"", moveLimitZoneName));

    // A camera that is put outside a polygon is shut out by its walls. A line takes it in from anywhere.
    const bool isPolygon = limit->points().size() > 2;
    // The margin comes off both sides: a limit 10 units wide leaves 9.02, so the camera may stand
    // up to 4.51 from the centre. A place exactly half a unit from the wall thus still passes.
    const Area room{limit->centerUnit(), limit->sizeUnit() - 2 * CAMERA_WALL_DISTANCE};
    if (isPolygon && !room.Contains(Vec2(0), CameraTeleportPosition())) {
        checker.Fail(*this, fmt::format("the camera's place {} is not well inside \"{}\"",
                                        Varnel::ToText(CameraTeleportPosition()), moveLimitZoneName));
    }
}

void TeleBetweenPoints::OnFirstFrame() {
    // Has to be set before the idle state runs, as that state tests the box at this origin.
    triggerOrigin = Position();
    state.Restart(&TeleBetweenPoints::StateIdle);
}

State TeleBetweenPoints::StateIdle() {
    while (!IsGuyInTelepo()) co_yield true;
    state.SetState(&TeleBetweenPoints::StGuyIntoTeleport);
}

State TeleBetweenPoints::StGuyIntoTeleport() {
    // Leaves before the checkpoint, the pause lock or the player is touched. The later states use
    // `fade` without testing it, so they depend on this line.
    if (!fade) co_return;
    // Needs `guy`, whose grenade count goes into the checkpoint, and happens before the move.
    if (checkPoint) CheckPointSave();
    guy->teleEnteredCheckpoint = this;
    fade->SetBool(FADE_PARAMETER, true);
    LockPause(true);
    while (!IsCanTeleporting()) co_yield true;
    state.SetState(&TeleBetweenPoints::StateTeleport);
    guy->Object().SetActive(false);
}

State TeleBetweenPoints::StateTeleport() {
    // The player is moved while its object is still inactive, and is turned only once it is active
    // again.
    guy->OnTeleportPosition({GuyTeleportPosition(), 0});
    guy->Object().SetActive(true);
    guy->SetDirection({SignOf(guyDirectAfter), 0, 0});
    if (!SavePointData::MoveToCameraPositon(CameraTeleportPosition(), moveLimitZoneName)) {
        Log::Error("{}: no limit unit \"{}\" to hold the camera", Object().Path(), moveLimitZoneName);
    }
    // One frame passes with everything in its new place before the fade is told to lift.
    co_yield true;

    fade->SetBool(FADE_PARAMETER, false);
    state.SetState(&TeleBetweenPoints::StateTeleported);
}

State TeleBetweenPoints::StateTeleported() {
    // Clears `guy` in the same step, so the teleport keeps no hold on a player who has arrived.
    std::exchange(guy, nullptr)->OnTeleportedToPosition();
    // A single-use teleport starts this countdown at 0 and so frees the pause at once. It then
    // stays in this state until `swichToOn` becomes true.
    for (float countdown = swichToOn ? swichToOnTime : 0; countdown > 0; countdown -= Time::Delta()) co_yield true;
    LockPause(false);
    while (!swichToOn) co_yield true;
    state.SetState(&TeleBetweenPoints::StateIdle);
}

bool TeleBetweenPoints::IsGuyInTelepo() {
    const Ref<Collider> found = trigger.Overlap(triggerOrigin, LayersManager::LAYER_MASK_PLAYER);
    if (!found || found->Object().Tag() != Tags::TAG_PLAYER) return false;
    const Ref<Guy> player = found->Object().Get<Guy>();
    // Tested anew on each idle frame, so a player who already stands in the box can still press up
    // later. `guy` is written only after every test has passed.
    if (!player || player->isDie || (activeTeleportKeyUp && !player->IsControlUp())) return false;
    guy = player;
    return true;
}

bool TeleBetweenPoints::IsCanTeleporting() const { return fade->IsInState(FADE_WAIT_STATE); }

void TeleBetweenPoints::CheckPointSave() {
    // Records where the player and camera will arrive, not where the player entered.
    SavePointData::MakeCheckpoint(GuyTeleportPosition(), CameraTeleportPosition(), Object().Name(), moveLimitZoneName,
                                  Scene::FindAll<BgMove>(), guy->mgGrenade()->currentThrowCount(), savePointToXml);
    // Later trips record nothing unless the flag is set again.
    checkPoint = false;
}

}  // namespace Varnel::Game
