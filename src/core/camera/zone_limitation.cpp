/*
 * Routes the camera's moves through one current limit unit and keeps the camera and that unit's
 * lock at the same place. The nearest-unit search and a teleport choose the unit, after which
 * PutCameraToUnitZone copies the lock's position to the camera; SetPositionLockZone works the
 * other way and moves the lock. SetCammeraLook has to be called before either choice, because both
 * use camLook unchecked. Displacement boxes are copied once, in OnCreate, so later changes to a
 * unit do not reach them.
 */
#include "core/camera/zone_limitation.h"

#include <algorithm>

#include "core/camera/camera_look_player.h"
#include "core/common/utils.h"
#include "platform/render/outline.h"

namespace Varnel::Game {
namespace {

constexpr float FARTHEST_UNIT = 99999;
constexpr Color DISPLACEMENT_COLOR{0, 0.4f, 1, 0.1f};

}  // namespace

void ZoneLimitation::Describe(Type<ZoneLimitation>& type) { type.Readable("current", &ZoneLimitation::CurrentName); }

void ZoneLimitation::OnCreate() {
    units = Utils::ToList<LimitUnit>(Object());
    for (const Ref<LimitUnit>& unit : units) {
        if (const auto displacement = unit->displacementZone()) displacements.push_back(*displacement);
    }
}

void ZoneLimitation::OnFirstFrame() {
    // A checkpoint may have placed the camera right after the load.
    if (!hasTeleported) SetLimitUnitToCameraMove();
}

void ZoneLimitation::SetCammeraLook(CameraLookPlayer& follower) { camLook = &follower; }

void ZoneLimitation::SetLimitUnitToCameraMove() {
    const Vec2 camera = camLook->Object().Position();
    float nearest = FARTHEST_UNIT;
    for (const Ref<LimitUnit>& unit : units) {
        const float distance = Distance(camera, Vec2(unit->Object().Position()) + unit->clampObiectFirstPosition);
        // Of two equally near units the earlier child wins. If no unit qualifies, the current one
        // stays as it was.
        if (!unit->HasLock() || distance >= nearest) continue;
        nearest = distance;
        currentLimitUnit = unit;
    }
    PutCameraToUnitZone();
}

void ZoneLimitation::PutCameraToUnitZone() {
    if (currentLimitUnit) camLook->Object().SetPosition2D(currentLimitUnit->positinCameraLockZone());
}

bool ZoneLimitation::OnTeleport(Vec2 position, std::string_view limitName) {
    hasTeleported = true;
    // Cleared before the search, so that a failed lookup leaves no old unit confining the camera.
    currentLimitUnit = nullptr;
    const auto named =
        std::ranges::find_if(units, [&](const auto& unit) { return unit->Object().Name() == limitName; });
    if (named == units.end() || !(*named)->HasLock()) return false;
    currentLimitUnit = *named;
    // The lock has to move first, because the next call reads the camera's position back from it.
    currentLimitUnit->SetPositinCameraLockZone(position);
    PutCameraToUnitZone();
    return true;
}

Vec2 ZoneLimitation::Clamp(Vec2 move) { return currentLimitUnit ? currentLimitUnit->Clamp(move) : move; }

void ZoneLimitation::SetPositionLockZone(Vec2 position) {
    if (!currentLimitUnit) return;
    currentLimitUnit->SetPositinCameraLockZone(position);
    // Keeps this jump out of the next clamp's answer.
    currentLimitUnit->Clamp(Vec2(0));
}

Vec2 ZoneLimitation::DisplacementCamera(Vec2 camera) {
    if (!lastDisplacement || !lastDisplacement->IsInside(camera)) {
        // Searched only after the camera has left the kept box; where several boxes overlap, the
        // earliest child's is taken.
        const auto found = std::ranges::find_if(displacements, [&](const auto& box) { return box.IsInside(camera); });
        lastDisplacement = found == displacements.end() ? std::nullopt : std::optional(*found);
    }
    return lastDisplacement ? lastDisplacement->displacement : Vec2(0);
}

std::string ZoneLimitation::CurrentName() const { return currentLimitUnit ? currentLimitUnit->Object().Name() : ""; }

void ZoneLimitation::OnOutline(Outline& outline) const {
    for (const DisplacementZone& box : displacements) outline.FilledBox(box.position, box.size, DISPLACEMENT_COLOR);
}

VARNEL_REGISTER(ZoneLimitation);

}  // namespace Varnel::Game
