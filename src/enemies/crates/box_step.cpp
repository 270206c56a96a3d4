/*
 * Answers steps on the crate at intervals, not at once. OnStepUnit and OnStepBox only raise
 * isUnitStep; OnAfterFrame has it looked at about every quarter second, and CheckUnitInside starts
 * the routines that bring units out and break the crate. Those routines keep unitsShowCount and
 * isDestroyTickTime, which shut out further steps while units are out or the countdown runs.
 */
#include "enemies/crates/box_step.h"

#include <utility>

#include "core/common/layers.h"
#include "core/pool/pool_manager.h"

namespace Varnel::Game {
namespace {

/// Seconds between two looks at whether someone has stepped on the crate.
constexpr float TIME_CHECK = 0.25f;

}  // namespace

void BoxStep::InOutUnit::Describe(Type<InOutUnit>& type) {
    type.Setting("unit", &InOutUnit::unit)
        .Setting("unitPosition", &InOutUnit::unitPosition)
        .Setting("timeToShow", &InOutUnit::timeToShow)
        .Setting("timeStay", &InOutUnit::timeStay);
}

void BoxStep::Describe(Type<BoxStep>& type) {
    type.Base<BoxCrush>()
        .Setting("additionallEnemyUnits", &BoxStep::additionallEnemyUnits)
        .Setting("additionallEnemyBox", &BoxStep::additionallEnemyBox)
        .Setting("destroyTimeWhenStep", &BoxStep::destroyTimeWhenStep)
        .Setting("units", &BoxStep::units)
        .Readable("isUnitInside", &BoxStep::isUnitInside);
}

void BoxStep::OnEnable() {
    BoxCrush::OnEnable();
    isUnitStep = false;
    unitsShowCount = 0;
    isDestroyTickTime = false;
}

void BoxStep::OnStepUnit(UnitBase& unit) {
    BoxCrush::OnStepUnit(unit);
    if (additionallEnemyUnits || !dynamic_cast<Enemy*>(&unit)) isUnitStep = true;
}

void BoxStep::OnStepBox(Box& /*crate*/) {
    if (additionallEnemyBox) isUnitStep = true;
}

void BoxStep::PressOn(UnitBase& unit) {
    if (unit.Object().Layer() != LayersManager::LAYER_INDEX_PLAYER) Kill(unit, HitType::Explosion);
}

void BoxStep::OnAfterFrame() {
    if (Time::Now() <= timeCheck) return;
    timeCheck = Time::Now() + TIME_CHECK;
    CheckUnitInside();
}

void BoxStep::CheckUnitInside() {
    // The flag is taken down first, even if the step is then refused, so a step made while units
    // are out is dropped, not kept for later.
    if (!std::exchange(isUnitStep, false) || isUnitInside() || isDestroyTickTime) return;
    ActiveUnitsList();
    if (destroyTimeWhenStep > 0) Start(TimeToDestroyMe());
}

void BoxStep::ActiveUnitsList() {
    for (const InOutUnit& entry : units) {
        if (entry.unit) Start(UnitShowTime(entry));
    }
}

// The coroutine goes on using the entry after its waits, so it holds a copy; a reference would
// depend on units staying unchanged.
Routine BoxStep::UnitShowTime(InOutUnit entry) {
    // Counted before the wait, so a unit still on its way also blocks new steps.
    ++unitsShowCount;
    co_await Wait(std::abs(entry.timeToShow));
    const Vec3 place{Vec2(Position()) + entry.unitPosition, 0};
    const PoolLease copy(PoolManager::Instance()->Pull(entry.unit, place, Object().LocalRotation()));
    if (entry.timeStay <= 0) co_return;

    co_await Wait(entry.timeStay);
    copy.Push();
    --unitsShowCount;
}

Routine BoxStep::TimeToDestroyMe() {
    // Without the flag a later step could start a second countdown when no units are out.
    isDestroyTickTime = true;
    co_await Wait(destroyTimeWhenStep);
    HitDestroy();
}

void BoxStep::OnCheck(Checker& checker) const {
    BoxCrush::OnCheck(checker);
    for (const InOutUnit& entry : units) PoolManager::Expect(checker, *this, entry.unit);
}

VARNEL_REGISTER(BoxStep);

}  // namespace Varnel::Game
