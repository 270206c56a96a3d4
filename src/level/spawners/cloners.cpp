/*
 * Decides what one round produces for spawners whose rounds are run by RepeatingSpawner. Its
 * routine calls IsLocked, CloneUnits and IsHoldToMax in that order. FxCloner makes one copy and
 * tracks it so that a full count holds back the next round, ClonerWithGuyStuff adds a lock based
 * on what players carry, and ClonerPoints makes a whole wave. Copies are made through CloneAt,
 * which picks the template and sets the lifetime.
 */
#include "level/spawners/cloners.h"

#include <algorithm>

#include "level/common/players.h"
#include "level/common/random_choice.h"
#include "platform/render/outline.h"

namespace Varnel::Game {

namespace {

constexpr float POINT_OUTLINE_RADIUS = 0.25f;

bool Carries(const Guy& guy, ClonerWithGuyStuff::GuyStuff stuff) {
    using enum ClonerWithGuyStuff::GuyStuff;
    switch (stuff) {
        case helmet: return guy.isStuffHelmet();
        case grenade: return guy.isStuffGrenade();
        case boots: return guy.isStuffBoots();
        // With `none` nothing matches, so the spawner is never locked.
        case none: break;
    }
    return false;
}

}  // namespace

void FxCloner::Describe(Type<FxCloner>& type) {
    type.Base<RepeatingSpawner>().Setting("holdMaxCount", &FxCloner::holdMaxCount);
}

void FxCloner::CloneUnits() {
    const Ref<SceneObject> copy = CloneAt(Position());
    if (copy && holdMaxCount > 0) allClone.push_back(copy);
}

bool FxCloner::IsHoldToMax() {
    const auto gone = std::ranges::find_if(allClone, [](const auto& copy) { return !copy || !copy->IsActiveSelf(); });
    if (gone != allClone.end()) allClone.erase(gone);
    // With a limit of 3 and three live copies the routine keeps polling; once one is gone, the
    // next call erases it, 2 >= 3 fails and the routine moves on.
    return holdMaxCount > 0 && std::ssize(allClone) >= holdMaxCount;
}

void ClonerWithGuyStuff::Describe(Type<ClonerWithGuyStuff>& type) {
    type.Base<FxCloner>().Setting("stuffToLockClone", &ClonerWithGuyStuff::stuffToLockClone);
}

bool ClonerWithGuyStuff::isGuyHaveSelectedStuff() const {
    return std::ranges::any_of(FindGuys(), [this](const Ref<Guy>& guy) { return Carries(*guy, stuffToLockClone); });
}

void ClonerPoints::Describe(Type<ClonerPoints>& type) {
    type.Base<RepeatingSpawner>()
        .Setting("clonePoints", &ClonerPoints::clonePoints)
        .Setting("removeClonePoints", &ClonerPoints::removeClonePoints)
        .Setting("isIncludeAxisZ", &ClonerPoints::isIncludeAxisZ);
}

void ClonerPoints::CloneUnits() {
    std::vector<Vec2> wave = clonePoints;
    // The clamped number is written back to the setting: with 5 points, 8 becomes 5 and the wave
    // is empty. This keeps RandomIndex from being asked for an index into an empty list.
    removeClonePoints = Clamp(removeClonePoints, 0, static_cast<int>(wave.size()));
    for (int gaps = 0; gaps < removeClonePoints; ++gaps) {
        // The wave is a copy, so the configured points survive, and each index is drawn from the
        // points still left.
        wave.erase(wave.begin() + static_cast<std::ptrdiff_t>(RandomIndex(wave.size())));
    }
    for (const Vec2& point : wave) CloneAt({Vec2(Position()) + point, isIncludeAxisZ ? Position().z : 0});
}

void ClonerPoints::OnOutline(Outline& outline) const {
    for (const Vec2& point : clonePoints) outline.Circle(Vec2(Position()) + point, POINT_OUTLINE_RADIUS, Colors::WHITE);
}

VARNEL_REGISTER(FxCloner);
VARNEL_REGISTER(ClonerWithGuyStuff);
VARNEL_REGISTER(ClonerPoints);

}  // namespace Varnel::Game
