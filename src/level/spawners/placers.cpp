/*
 * Puts out pooled objects in one burst whenever a component is enabled. Both components pass their
 * entry list to PlaceAll, which checks the pool, draws a count for each entry and calls back into
 * CreateObject once per copy. FxThrower then gives the copy a velocity and a spin, while
 * FxPutInArea only picks a random spot for it. CreateObject uses the pool without testing it, so
 * it relies on being reached through PlaceAll.
 */
#include "level/spawners/placers.h"

#include "core/pool/pool_manager.h"
#include "level/common/random_choice.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/outline.h"

namespace Varnel::Game {

namespace {

constexpr float FAN_OUTLINE_LENGTH = 2;

/// Calls `create` with each entry, once for every copy of it that is to be placed.
template <class Create>
void PlaceAll(const std::vector<ThrowObject>& entries, Create create) {
    const Ref<PoolManager> pool = PoolManager::Instance();
    // Tested once for the whole burst. Both CreateObject methods dereference the instance, so this
    // has to come before any call of `create`.
    if (!pool || !pool->IsActive()) return;
    for (const ThrowObject& entry : entries) {
        // The count is drawn once per entry, as the loop starts. A draw of zero or less places
        // nothing.
        for (int left = Utils::RandomRange(entry.minCount, entry.maxCount); left > 0; --left) create(entry);
    }
}

}  // namespace

void ThrowObject::Describe(Type<ThrowObject>& type) {
    type.Setting("obj", &ThrowObject::obj)
        .Setting("minCount", &ThrowObject::minCount)
        .Setting("maxCount", &ThrowObject::maxCount)
        .Setting("destroyTime", &ThrowObject::destroyTime);
}

void FxThrower::Describe(Type<FxThrower>& type) {
    type.Setting("fromDirection", &FxThrower::fromDirection)
        .Setting("toDirection", &FxThrower::toDirection)
        .Setting("fromForce", &FxThrower::fromForce)
        .Setting("toFroce", &FxThrower::toFroce)
        .Setting("rotationSpeedFrom", &FxThrower::rotationSpeedFrom)
        .Setting("rotationSpeedTo", &FxThrower::rotationSpeedTo)
        .Setting("objects", &FxThrower::objects);
}

void FxThrower::OnEnable() {
    const Vec2 position = Position();
    PlaceAll(objects, [&](const ThrowObject& entry) { CreateObject(entry, position); });
}

void FxThrower::CreateObject(const ThrowObject& entry, Vec2 position) const {
    const Ref<SceneObject> copy = PoolManager::Instance()->Pull(entry.obj, {position, 0});
    if (!copy) return;
    // Set before the body is looked up, so that a copy without a RigidBody still expires.
    if (entry.destroyTime > 0) copy->Destroy(entry.destroyTime);

    const Ref<RigidBody> body = copy->Get<RigidBody>();
    if (!body) return;
    // Normalising leaves the speed to the force alone. A blend such as (0.5, 0.5) of the
    // directions (1, 0) and (0, 1) is only about 0.71 long and would otherwise slow the throw.
    const Vec2 direction = Normalized(RandomBlend(fromDirection, toDirection));
    body->SetVelocity(direction * RandomBlend(fromForce, toFroce));
    // The sign comes from the horizontal velocity, so copies thrown left and right spin opposite
    // ways. The velocity must therefore be set first.
    body->SetAngularVelocity(Sign(body->Velocity().x) * RandomBlend(rotationSpeedFrom, rotationSpeedTo));
}

void FxThrower::OnOutline(Outline& outline) const {
    const Vec2 origin = Position();
    outline.Line(origin, origin + Normalized(fromDirection) * FAN_OUTLINE_LENGTH, Colors::RED);
    outline.Line(origin, origin + Normalized(toDirection) * FAN_OUTLINE_LENGTH, Colors::WHITE);
}

void FxThrower::OnCheck(Checker& checker) const {
    for (const ThrowObject& entry : objects) PoolManager::Expect(checker, *this, entry.obj);
}

void FxPutInArea::Describe(Type<FxPutInArea>& type) {
    type.Setting("areaSize", &FxPutInArea::areaSize).Setting("units", &FxPutInArea::units);
}

void FxPutInArea::OnEnable() {
    PlaceAll(units, [this](const ThrowObject& entry) { CreateObject(entry); });
}

void FxPutInArea::CreateObject(const ThrowObject& entry) const {
    // The axes are drawn separately, so copies spread over the whole rectangle: an `areaSize` of
    // (3, 1) gives offsets from -3 to 3 and from -1 to 1. The zero keeps the component's own
    // depth, whereas FxThrower places its copies at depth 0.
    const Vec3 offset{Utils::RandomRange(-areaSize.x, areaSize.x), Utils::RandomRange(-areaSize.y, areaSize.y), 0};
    PoolManager& pool = *PoolManager::Instance();
    const Ref<SceneObject> copy = pool.Pull(entry.obj, Position() + offset);
    // Unlike the thrower's copies, these go back to the pool when their time is up, and can be
    // pulled again.
    if (copy && entry.destroyTime > 0) pool.PushAfter(copy, entry.destroyTime);
}

void FxPutInArea::OnOutline(Outline& outline) const {
    // The setting holds half extents, so it is doubled for the box: (3, 1) is drawn 6 wide and 2
    // high.
    outline.FilledBox(Position(), areaSize * 2.0f, GIZMO_AREA_COLOR);
}

void FxPutInArea::OnCheck(Checker& checker) const {
    for (const ThrowObject& entry : units) PoolManager::Expect(checker, *this, entry.obj);
}

VARNEL_REGISTER(FxThrower);
VARNEL_REGISTER(FxPutInArea);

}  // namespace Varnel::Game
