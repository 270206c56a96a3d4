/*
 * Turns each hit into lost energy, a pooled particle and a HitBlink, which flashes the unit or
 * destroys it. Instant kills and HitDestroy empty the energy first and then take the same road
 * through OnHit, so HitBlink decides every death here. The flash writes to the materials that
 * TakeHitMaterials gathered on the first frame.
 */
#include "enemies/base/enemy.h"

#include "core/pool/pool_manager.h"
#include "platform/render/renderer.h"

namespace Varnel::Game {

void Enemy::Describe(Type<Enemy>& type) {
    type.Base<UnitBase>()
        .NotPlaced()
        .Setting("energy", &Enemy::energy)
        .Setting("hitTime", &Enemy::hitTime)
        .Setting("indestructible", &Enemy::indestructible)
        .Setting("hit", &Enemy::hit)
        .Setting("hitShowTime", &Enemy::hitShowTime)
        .Setting("isDontUseFlash", &Enemy::isDontUseFlash)
        .Readable("currentEnergy", &Enemy::currentEnergy)
        .Readable("IsEnergy", &Enemy::IsEnergy)
        .Operation("OnResurrection", &Enemy::OnResurrection)
        .Message("HitDestroy", &Enemy::HitDestroy)
        .Message(PoolManager::PULLED_MESSAGE, &Enemy::OnPulled);
}

void Enemy::OnCheck(Checker& checker) const { PoolManager::Expect(checker, *this, hit); }

void Enemy::OnEnable() {
    currentEnergy = energy;
    // Clears a flash that was still on when the unit was disabled. Until OnFirstFrame has filled
    // the list, this changes nothing.
    SetHitMaterial(false);
}

void Enemy::OnFirstFrame() {
    UnitBase::OnFirstFrame();
    TakeHitMaterials();
}

void Enemy::OnPulled() {
    SetEnabledAllCollisions(true);
    SetIsActive(true);
}

void Enemy::OnResurrection() {
    currentEnergy = energy;
    UnitBase::OnResurrection();
}

void Enemy::OnHit(const OptionalHit& message) {
    // There is no clamp: a Power of 12 against 10 leaves -2, which IsEnergy treats like zero.
    if (message && !indestructible) currentEnergy -= message->Power;
    if (message && hit) ShowHitParticle(*message);
    Start(HitBlink());
}

void Enemy::OnInstancKill(const OptionalHit& message) {
    // `indestructible` only guards the subtraction in OnHit, so emptying the energy beforehand
    // gets past it.
    currentEnergy = 0;
    OnHit(message);
}

void Enemy::HitDestroy() {
    currentEnergy = 0;
    OnHit(std::nullopt);
}

Routine Enemy::HitBlink() {
    if (IsEnergy()) {
        SetHitMaterial(true);
        co_await Wait(hitTime);
    } else {
        DestroyMe();
    }
    // Runs after both branches, so a unit killed during an earlier hit's flash loses that flash
    // too.
    SetHitMaterial(false);
}

void Enemy::ShowHitParticle(const HitMessage& message) {
    ShowHitParticleTurned(message, SideRotation(message.Speed.x));
}

void Enemy::ShowHitParticleTurned(const HitMessage& message, Quat rotation) {
    if (hit) PoolManager::Instance()->PullWithTimeExist(hit, Vec3(message.Point, 0), rotation, hitShowTime);
}

Quat Enemy::TurnToward(Vec2 heading, bool bySide) const {
    // By side, a heading of (-3, 4) gives the half turn, as only x is read. Otherwise it becomes
    // (-0.6, 0.8) and the up axis is turned onto that.
    return bySide ? SideRotation(heading.x) : FromToRotation(Object().Up(), Vec3(Normalized(heading), 0));
}

void Enemy::TakeHitMaterials() {
    Object().Walk([this](SceneObject& part) {
        // The root is exempt, so a unit that is itself named FX_BOX still flashes.
        if (&part != &Object() && part.Name() == FX_BOX) return false;
        const Ref<Renderer> renderer = part.Get<Renderer>();
        if (renderer && renderer->material.shader == FLASH_SHADER) hitMaterials.push_back(renderer);
        return true;
    });
}

void Enemy::SetHitMaterial(bool isFlashing) {
    if (isDontUseFlash) return;
    for (const Ref<Renderer>& renderer : hitMaterials) {
        // A renderer may have gone since the list was taken; its entry stays and is skipped.
        if (!renderer) continue;
        Material& material = renderer->material;
        material.selfIllum = isFlashing ? SHADER_SELFILUM_ON : SHADER_SELFILUM_OFF;
        material.flashAmount = isFlashing ? SHADER_FLASHAMOUNT_ON : SHADER_FLASHAMOUNT_OFF;
        material.color = isFlashing ? SHADER_COLOR_ON : SHADER_COLOR_OFF;
    }
}

VARNEL_REGISTER(Enemy);

}  // namespace Varnel::Game
