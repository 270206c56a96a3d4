/*
 * Deals damage in timed pulses from the physics step: enabling refills the life, the pulse timer
 * and the single push, OnStep runs the two timers down, and Pulse sends a hit for each collider
 * that it finds in the circle. When the life is spent the steps do nothing more, but the object
 * stays active, so taking it away is left to other code.
 */
#include "weapons/fx_explosion.h"

#include <utility>

#include "platform/render/outline.h"

namespace Varnel::Game {

void FxExplosion::Describe(Type<FxExplosion>& type) {
    type.Setting("power", &FxExplosion::power)
        .Setting("physicForce", &FxExplosion::physicForce)
        .Setting("forceUded", &FxExplosion::forceUded)
        .Setting("radius", &FxExplosion::radius)
        .Setting("liveTime", &FxExplosion::liveTime)
        .Setting("updateTime", &FxExplosion::updateTime)
        .Setting("layers", &FxExplosion::layers)
        .Setting("neverStop", &FxExplosion::neverStop)
        .Setting("hitType", &FxExplosion::hitType);
}

void FxExplosion::OnEnable() {
    currentLiveTime = liveTime;
    currentUpdateTime = updateTime;
    isForseUsed = forceUded;
}

void FxExplosion::OnStep() {
    // The life is tested before the pulse. Rounding aside, a life of 2 with an updateTime of 0.5
    // gives pulses after about 0.5, 1 and 1.5 seconds, and the one due at 2 is dropped. Unless
    // neverStop is set, an updateTime longer than the life gives none.
    if (!neverStop && currentLiveTime <= 0) return;
    if (currentUpdateTime <= 0) {
        currentUpdateTime = updateTime;
        Pulse();
    }
    currentUpdateTime -= Time::STEP;
    if (!neverStop) currentLiveTime -= Time::STEP;
}

void FxExplosion::Pulse() {
    const Vec2 center = Position();
    // The push is used up by the first pulse even if that finds nothing.
    const bool pushes = std::exchange(isForseUsed, false);
    const LayerMask mask = layers.mask | LayersManager::LAYER_MASK_DEFAULT;
    for (const Ref<Collider>& collider : Physics::OverlapCircleAll(center, radius, mask)) {
        // An earlier hit of this pulse may have destroyed it.
        if (!collider) continue;
        SceneObject& victim = collider->Object();
        // The body and the direction are read before the hit is sent, because the hit may destroy
        // the victim.
        const Ref<RigidBody> body = victim.Get<RigidBody>();
        const Vec2 away = Vec2(victim.Position()) - center;
        const HitMessage hit{.Speed = away.x < 0 ? LEFT : RIGHT,
                             .Point = center,
                             .Power = power,
                             .Sender = &Object(),
                             .Force = physicForce,
                             .Hit = hitType};
        hit.SendTo(victim);
        if (pushes && body) body->AddForceAt(Normalized(away) * physicForce, center);
    }
}

void FxExplosion::OnOutline(Outline& outline) const { outline.Circle(Position(), radius, Colors::BLUE); }

VARNEL_REGISTER(FxExplosion);

}  // namespace Varnel::Game
