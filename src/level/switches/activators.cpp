/*
 * Turns scene objects on and off by chance, by platform, by the state of other objects or by a
 * timetable. The four components are independent of each other and share two helpers: SetActive,
 * which skips empty references, and SwitchOnTime, which activates an object after a wait. The
 * first two act once, on the first frame; FxActiveWhenAllActive polls in a routine, and
 * FxChildActivator starts its timetable over at each enabling.
 */
#include "level/switches/activators.h"

#include <algorithm>
#include <cmath>

#include "enemies/base/enemy.h"
#include "level/common/random_choice.h"
#include "platform/services/application.h"

namespace Varnel::Game {

namespace {

constexpr float LOOK_INTERVAL = 0.25f;
/// A delay up to this many seconds counts as none.
constexpr float NEGLIGIBLE_DELAY = 0.05f;

void SetActive(const Ref<SceneObject>& unit, bool isActive) {
    if (unit) unit->SetActive(isActive);
}

// The arguments are taken by value because the routine outlives the call that starts it. The unit
// is tested only after the wait, when it may be gone.
Routine SwitchOnTime(Ref<SceneObject> unit, float seconds) {
    co_await Wait(seconds);
    SetActive(unit, true);
}

}  // namespace

void FxVariousRandomGraphics::OnFirstFrame() {
    std::vector<Ref<SceneObject>> graphics = Object().Children();
    // This only takes the effect child off the local list, so it is neither hidden nor picked; it
    // stays a child of the object.
    std::erase_if(graphics, [](const Ref<SceneObject>& child) { return child->Name() == Enemy::FX_BOX; });
    for (const Ref<SceneObject>& graphic : graphics) SetActive(graphic, false);
    SetActive(RandomChoice(graphics), true);
}

void FxActiveObiectBuild::UnitsGroup::Describe(Type<UnitsGroup>& type) {
    type.Setting("buildVersion", &UnitsGroup::buildVersion).Setting("units", &UnitsGroup::units);
}

void FxActiveObiectBuild::Describe(Type<FxActiveObiectBuild>& type) {
    type.Setting("groups", &FxActiveObiectBuild::groups);
}

void FxActiveObiectBuild::OnFirstFrame() {
    // Every mobile platform counts as `android` and everything else as `pc`.
    const BuildVersion built = Application::IsMobile() ? BuildVersion::android : BuildVersion::pc;
    for (const UnitsGroup& group : groups) {
        if (group.buildVersion != built) continue;
        // Nothing is turned off here, so units of other groups keep the state that the scene gives
        // them.
        for (const Ref<SceneObject>& unit : group.units) SetActive(unit, true);
    }
}

void FxActiveWhenAllActive::ToActive::Describe(Type<ToActive>& type) {
    type.Setting("unit", &ToActive::unit)
        .Setting("timeToActive", &ToActive::timeToActive)
        .Setting("canInactive", &ToActive::canInactive);
}

void FxActiveWhenAllActive::Describe(Type<FxActiveWhenAllActive>& type) {
    type.Setting("minCountToActive", &FxActiveWhenAllActive::minCountToActive)
        .Setting("lookUnits", &FxActiveWhenAllActive::lookUnits)
        .Setting("toActive", &FxActiveWhenAllActive::toActive)
        .Readable("isAllActive", &FxActiveWhenAllActive::isAllActive);
}

bool FxActiveWhenAllActive::isAllActive() const {
    const auto count = std::ranges::count_if(lookUnits, [](const auto& unit) { return unit && unit->IsActiveSelf(); });
    // The first test keeps an empty list from passing as "all active", since 0 >= 0 would hold.
    // With three units, a minimum of 0 needs all three and a minimum of 2 needs two. An empty
    // entry still counts towards the total but never as active.
    return count > 0 && count >= (minCountToActive > 0 ? minCountToActive : std::ssize(lookUnits));
}

Routine FxActiveWhenAllActive::LookUnit() {
    while (true) {
        while (!isAllActive()) co_await Wait(LOOK_INTERVAL);
        // The sign is dropped, so -2 waits as long as 2. The delay runs in a routine of its own,
        // which lets this one go on watching.
        if (const float delay = std::abs(toActive.timeToActive); delay > NEGLIGIBLE_DELAY) {
            Start(SwitchOnTime(toActive.unit, delay));
        } else {
            SetActive(toActive.unit, true);
        }
        if (!toActive.canInactive) co_return;

        // Looking again at once would spin for ever if the unit's activation undid the condition.
        do {
            co_await Wait(LOOK_INTERVAL);
        } while (isAllActive());
        SetActive(toActive.unit, false);
    }
}

void FxChildActivator::Unit::Describe(Type<Unit>& type) {
    type.Setting("time", &Unit::time).Setting("unitName", &Unit::unitName);
}

void FxChildActivator::Unit::InitialSetings(SceneObject& child) {
    // The pose is kept in the unit itself and so lasts from one enabling to the next. Only x and y
    // of the position are noted; a restored child gets a local depth of 0.
    if (firstPosition && firstRotation) {
        child.SetLocalPosition({*firstPosition, 0});
        child.SetLocalRotation(*firstRotation);
    } else {
        firstPosition = child.LocalPosition();
        firstRotation = child.LocalRotation();
    }
}

void FxChildActivator::Describe(Type<FxChildActivator>& type) { type.Setting("units", &FxChildActivator::units); }

void FxChildActivator::OnEnable() {
    for (Unit& unit : units) {
        const Ref<SceneObject> child = Find(unit.unitName);
        // A name that matches no child skips that unit alone.
        if (!child) continue;
        // The pose is handled while the child is about to be hidden, so a return to the first pose
        // is done before it shows again.
        unit.InitialSetings(*child);
        child->SetActive(false);
        Start(SwitchOnTime(child, unit.time));
    }
}

VARNEL_REGISTER(FxVariousRandomGraphics);
VARNEL_REGISTER(FxActiveObiectBuild);
VARNEL_REGISTER(FxActiveWhenAllActive);
VARNEL_REGISTER(FxChildActivator);

}  // namespace Varnel::Game
