/*
 * Keeps a unit's facing, velocity and place in play, and shows its death effects. A carrier's
 * motion waits in _additionalVelocity until SetVelocity spends it. DestroyMe and OnResurrection
 * switch the object, its colliders and the active flag in opposite directions. ShowDie and
 * ShowDieInstant get their effect from different places, and both hand it to CheckThrowSite.
 */
#include "core/units/unit_base.h"

#include <algorithm>

#include "core/pool/pool_manager.h"

namespace Varnel::Game {
namespace {

constexpr float TURNS_ABOVE_TIME_SCALE = 0.01f;

}  // namespace

void UnitBase::Describe(Type<UnitBase>& type) {
    type.NotPlaced()
        .Setting("direction", &UnitBase::direction)
        .Readable("IsActive", &UnitBase::IsActive)
        .Readable("IsGrounded", &UnitBase::IsGrounded)
        .Readable("isJumped", &UnitBase::isJumped)
        .Readable("IsMoved", &UnitBase::IsMoved)
        .Readable("isShoots", &UnitBase::isShoots)
        .Readable("isLockJump", &UnitBase::isLockJump)
        .Operation(HitMessage::MESSAGE, &UnitBase::OnHit)
        .Operation("OnInstancKill", &UnitBase::OnInstancKill)
        .Operation("OnResurrection", &UnitBase::OnResurrection)
        .Operation("OnTeleported", &UnitBase::OnTeleported)
        .Operation("DestroyMe", &UnitBase::DestroyMe);
}

// May be none: StepOffset then reads no motion, but velocity and SetVelocity need a body.
void UnitBase::OnCreate() { body = Get<RigidBody>(); }

void UnitBase::OnFirstFrame() { isUnitActive = true; }

void UnitBase::SetDirection(Vec3 value) {
    if (Time::Scale() > TURNS_ABOVE_TIME_SCALE) direction = SideOf(value.x);
}

Vec2 UnitBase::velocity() const { return body->Velocity(); }

void UnitBase::SetVelocity(Vec2 value) {
    // The limit comes before the carrier's part, so the sum can fall faster: -25 becomes -18, and
    // a carrier's -2 makes it -20.
    body->SetVelocity(Vec2(value.x, std::max(value.y, -MAX_SPEED)) + _additionalVelocity);
    // Counts for one call, so a carrier has to give its motion anew before the next.
    _additionalVelocity = Vec2(0);
}

void UnitBase::SetAdditionalVelocity(Vec2 value) {
    if (IsGrounded()) _additionalVelocity = value;
}

void UnitBase::SetEnabledAllCollisions(bool enabled) {
    for (const Ref<Collider>& collider : Object().GetAll<Collider>()) collider->SetEnabled(enabled);
}

void UnitBase::DestroyMe() {
    // Listeners hear of it before this call changes the flag, the colliders or the object.
    evtDestroyUnit.Raise(*this);
    isUnitActive = false;
    SetEnabledAllCollisions(false);
    Object().SetActive(false);
}

void UnitBase::OnResurrection() {
    Object().SetActive(true);
    SetEnabledAllCollisions(true);
    isUnitActive = true;
}

void UnitBase::CheckThrowSite(const SceneObject& effect, const HitDie& hit) {
    if (!hit.msg) return;
    // A blow with no sideways speed counts as rightward.
    const bool isLeftward = hit.msg->Speed.x < 0;
    if (const auto left = effect.Find("_leftside")) left->SetActive(isLeftward);
    if (const auto right = effect.Find("_rightside")) right->SetActive(!isLeftward);
}

void UnitBase::ShowDie(const HitDie& hit) {
    if (!hit.exploObject) return;
    const Ref<SceneObject> effect =
        PoolManager::Instance()->PullWithTimeExist(hit.exploObject, Vec3(hit.position, 0), hit.rotation, hit.time);
    if (effect) CheckThrowSite(*effect, hit);
}

void UnitBase::ShowDieInstant(const HitDie& hit) {
    const Ref<SceneObject> effect = Scene::Instantiate(hit.exploObject, Vec3(hit.position, 0), hit.rotation);
    if (!effect) return;
    CheckThrowSite(*effect, hit);
    effect->Destroy(hit.time);
}

VARNEL_REGISTER(UnitBase);

}  // namespace Varnel::Game
