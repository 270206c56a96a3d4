/*
 * Finds the units in the catch area at each step, kills those that a counting crash zone holds
 * too, and passes its own motion to others caught by a trigger collider. OnStep refreshes the
 * zones' directions first, because the kill test reads them, then walks the list from catchUnit,
 * which also sets off the zones' effects. Zones may take their size from their objects' colliders
 * at activation, and follow the objects' positions from then on.
 */
#include "enemies/crates/box_crush_static.h"

#include <algorithm>

#include "core/common/utils.h"
#include "core/pool/pool_manager.h"
#include "enemies/crates/box.h"
#include "platform/render/outline.h"

namespace Varnel::Game {
namespace {

/// Seconds for which a zone must be left alone before it shows its effects again.
constexpr float QUIET_SECONDS = 1;

std::vector<Ref<Collider>> CollidersIn(Rect area) {
    return Physics::OverlapAreaAll(area.Min(), area.Max(), ALL_LAYERS);
}

// A crate is spared if its isElevator is set, and so is another crusher of this kind; every other
// unit can be crushed.
bool IsCrushable(const UnitBase& unit) {
    const auto* crate = dynamic_cast<const Box*>(&unit);
    return crate ? !crate->isElevator : !dynamic_cast<const BoxCrushStatic*>(&unit);
}

}  // namespace

void BoxCrushStatic::AreaCollision::Describe(Type<AreaCollision>& type) {
    type.Setting("offset", &AreaCollision::offset).Setting("size", &AreaCollision::size);
}

void BoxCrushStatic::TargetHit::Describe(Type<TargetHit>& type) {
    type.Setting("unit", &TargetHit::unit)
        .Setting("position", &TargetHit::position)
        .Setting("showTime", &TargetHit::showTime);
}

// A zone

void BoxCrushStatic::CrashZone::Describe(Type<CrashZone>& type) {
    type.Setting("unit", &CrashZone::unit)
        .Setting("usedBox2DCollider", &CrashZone::usedBox2DCollider)
        .Setting("offetBox2DCollider", &CrashZone::offetBox2DCollider)
        .Setting("colliArea", &CrashZone::colliArea)
        .Setting("targetsHit", &CrashZone::targetsHit);
}

// Worked out at each call, so a zone travels with its object. The origin returned without one is
// no real place; the callers here make sure of an object first.
Vec2 BoxCrushStatic::CrashZone::position() const { return unit ? Vec2(unit->Position()) + colliArea.offset : Vec2(0); }

void BoxCrushStatic::CrashZone::FitToCollider() {
    if (!unit || !usedBox2DCollider) return;
    if (const Ref<BoxCollider> shape = unit->Get<BoxCollider>()) {
        // Built from the collider, not from the former area, so repeated activations do not widen
        // the zone. A 1 by 1 collider with the default 0.25 gives 1.25 by 1.25, which reaches
        // 0.125 past each side and so holds a unit pressed flat against the object.
        colliArea = {shape->Offset(), shape->Size() + offetBox2DCollider};
    }
}

void BoxCrushStatic::CrashZone::SetActive(Vec2 displacement, Vec2 from) {
    if (!unit) return;
    // The length of the motion drops out and its direction decides. From (0, 0), with a 2 by 2
    // zone centred on (3, 0), a move to the right ends at (3, 0) and crosses the left edge at x =
    // 2; a move to the left ends at (-3, 0) and misses.
    const Vec2 to = from + Normalized(displacement) * Distance(from, position());
    const auto crosses = [&](Vec2 a, Vec2 b) {
        return Utils::AreLineSegmentsCrossing({from, 0}, {to, 0}, {a, 0}, {b, 0});
    };
    const Vec2 bottomLeft = Bounds().Min();
    const Vec2 topRight = Bounds().Max();
    const Vec2 bottomRight{topRight.x, bottomLeft.y};
    const Vec2 topLeft{bottomLeft.x, topRight.y};
    isActive = crosses(bottomLeft, bottomRight) || crosses(topLeft, topRight) || crosses(bottomLeft, topLeft) ||
               crosses(bottomRight, topRight);
}

void BoxCrushStatic::CrashZone::ShowAllHit() {
    const bool isQuiet = timeHit > Time::Now();
    // Renewed even when nothing is shown, so steady contact keeps the zone quiet. Calls at 10,
    // 10.5 and 11.2 seconds show the effects once; the next can do so from 12.2.
    timeHit = Time::Now() + QUIET_SECONDS;
    const Ref<PoolManager> pool = PoolManager::Instance();
    if (isQuiet || !pool) return;
    for (const TargetHit& effect : targetsHit) {
        pool->PullWithTimeExist(effect.unit, {position() + effect.position, 0}, NO_ROTATION, effect.showTime);
    }
}

// The crusher

void BoxCrushStatic::Describe(Type<BoxCrushStatic>& type) {
    type.Base<EnemyCarrier>()
        .Setting("useSpeedDirToCursh", &BoxCrushStatic::useSpeedDirToCursh)
        .Setting("colliArea", &BoxCrushStatic::colliArea)
        .Setting("secondCrashTarget", &BoxCrushStatic::secondCrashTarget);
}

void BoxCrushStatic::OnEnable() {
    EnemyCarrier::OnEnable();
    for (CrashZone& zone : secondCrashTarget) zone.FitToCollider();
}

void BoxCrushStatic::OnStep() {
    CrashZonesNewPositon();
    for (const auto& [unit, collider] : catchUnit()) {
        if (!unit || !collider) continue;
        if (IsUnitCrashZone(*unit)) {
            Kill(*unit, HitType::Crush);
        } else if (collider->IsTrigger()) {
            // Units that IsCrushable spares come here too, even from inside a zone.
            unit->SetAdditionalVelocity(ConvertTransformToVelosity(Displacement()));
        }
    }
    ElevatorUpdate();
}

void BoxCrushStatic::CrashZonesNewPositon() {
    if (!useSpeedDirToCursh) return;
    for (CrashZone& zone : secondCrashTarget) zone.SetActive(Displacement(), Vec2(Position()) + colliArea.offset);
}

std::vector<BoxCrushStatic::CatchUnit> BoxCrushStatic::catchUnit() {
    std::vector<CatchUnit> caught;
    for (const Ref<Collider>& collider : CollidersIn(colliArea.At(Position()))) {
        // Asked before the test for a unit, as a zone's object need not be one.
        if (CrashZone* zone = IsTarget(*collider)) zone->ShowAllHit();
        const Ref<UnitBase> unit = collider->Object().Get<UnitBase>();
        if (unit && unit != this) caught.push_back({unit, collider});
    }
    return caught;
}

BoxCrushStatic::CrashZone* BoxCrushStatic::IsTarget(const Collider& collider) {
    const auto zone = std::ranges::find_if(secondCrashTarget,
                                           [&](const CrashZone& other) { return other.unit == &collider.Object(); });
    return zone == secondCrashTarget.end() ? nullptr : &*zone;
}

bool BoxCrushStatic::IsUnitCrashZone(const UnitBase& unit) const {
    const auto isOfUnit = [&](const Ref<Collider>& collider) { return &collider->Object() == &unit.Object(); };
    const auto holdsUnit = [&](const CrashZone& zone) {
        const bool counts = zone.unit && (!useSpeedDirToCursh || zone.isActive);
        // Matched by object, so any collider of the unit in the zone will do, not just the one
        // that was caught.
        return counts && std::ranges::any_of(CollidersIn(zone.Bounds()), isOfUnit);
    };
    return IsCrushable(unit) && std::ranges::any_of(secondCrashTarget, holdsUnit);
}

void BoxCrushStatic::OnOutline(Outline& outline) const {
    const Vec2 center = Vec2(Position()) + colliArea.offset;
    outline.Box(center, colliArea.size, Colors::RED);
    for (const CrashZone& zone : secondCrashTarget) {
        if (!zone.unit) continue;
        outline.Box(zone.position(), zone.colliArea.size, Colors::BLUE);
        outline.Line(center, zone.position(), Colors::RED);
    }
}

void BoxCrushStatic::OnCheck(Checker& checker) const {
    EnemyCarrier::OnCheck(checker);
    for (const CrashZone& zone : secondCrashTarget) {
        for (const TargetHit& effect : zone.targetsHit) PoolManager::Expect(checker, *this, effect.unit);
    }
}

VARNEL_REGISTER(BoxCrushStatic);

}  // namespace Varnel::Game
