/*
 * Counts down from each enabling and explodes when time runs out or a watched layer enters the
 * sensing circle. `Bumm` puts a pooled explosion in place, then returns the object to the pool, or
 * falls back to `Discard` if that is not possible. Physics steps meanwhile cap the fall.
 */
#include "level/physics/fx_self_destruct.h"

#include <stdexcept>

#include "core/pool/pool_manager.h"
#include "platform/render/outline.h"

namespace Varnel::Game {

namespace {

// The default radius of 2.5 thus senses out to 3.75.
constexpr float SENSE_PER_RADIUS = 1.5f;

}  // namespace

void FxSelfDestruct::Describe(Type<FxSelfDestruct>& type) {
    type.Setting("radius", &FxSelfDestruct::radius)
        .Setting("center", &FxSelfDestruct::center)
        .Setting("timeToStay", &FxSelfDestruct::timeToStay)
        .Setting("exploTemplate", &FxSelfDestruct::exploTemplate)
        .Setting("giveRotationToExplo", &FxSelfDestruct::giveRotationToExplo)
        .Setting("exploDuration", &FxSelfDestruct::exploDuration)
        .Setting("maxFallSpeed", &FxSelfDestruct::maxFallSpeed)
        .Setting("isDontDestroy", &FxSelfDestruct::isDontDestroy)
        .Setting("layers", &FxSelfDestruct::layers)
        .Operation("Bumm", &FxSelfDestruct::Bumm);
}

void FxSelfDestruct::OnFrame() {
    currentTime -= Time::Delta();
    if (currentTime < 0 || Physics::OverlapCircle(SenseCenter(), SENSE_PER_RADIUS * radius, layers.mask)) Bumm();
}

void FxSelfDestruct::OnStep() {
    if (!body || maxFallSpeed <= 0) return;
    const Vec2 velocity = body->Velocity();
    // Only the downward part is capped: with a limit of 8, a velocity of (3, -12) becomes (3, -8),
    // while rising stays free.
    if (velocity.y < -maxFallSpeed) body->SetVelocity({velocity.x, -maxFallSpeed});
}

void FxSelfDestruct::Bumm() {
    const Ref<PoolManager> pool = PoolManager::Instance();
    // Without a pool there is no explosion, but the object still goes.
    if (!pool) return Discard();

    pool->PullWithTimeExist(exploTemplate, Position(), giveRotationToExplo ? Object().Rotation() : NO_ROTATION,
                            exploDuration);
    try {
        pool->Push(&Object());
    } catch (const std::invalid_argument&) {
        // Reached when the pool rejects the object as not its own; other exceptions pass through.
        Discard();
    }
}

void FxSelfDestruct::Discard() {
    if (isDontDestroy) {
        Object().SetActive(false);
    } else {
        Object().Destroy();
    }
}

void FxSelfDestruct::OnOutline(Outline& outline) const {
    outline.Circle(SenseCenter(), SENSE_PER_RADIUS * radius, Colors::GREEN);
}

void FxSelfDestruct::OnCheck(Checker& checker) const { PoolManager::Expect(checker, *this, exploTemplate); }

VARNEL_REGISTER(FxSelfDestruct);

}  // namespace Varnel::Game
