/*
 * Steers bullets by leaving `heading` as it was at launch and keeping the whole turn in a
 * quaternion, which FlyTurned applies to each step's way. RocketBullet eases its turn toward the
 * prey once a delay has passed; EnergyBallBullet stays in place while it aims and then flies along
 * that aim. The tagged players are gathered at each enabling, so one that appears later is not
 * sought in that flight.
 */
#include "weapons/bullets/homing_bullets.h"

#include "core/common/tags.h"
#include "core/common/utils.h"

namespace Varnel::Game {

namespace {
constexpr float SEARCH_RANGE = 99999;
}

VARNEL_REGISTER(RocketBullet);
VARNEL_REGISTER(EnergyBallBullet);

void RocketBullet::Describe(Type<RocketBullet>& type) {
    type.Base<NormalBullet>()
        .Setting("timeNoAttack", &RocketBullet::timeNoAttack)
        .Setting("timeNoCollid", &RocketBullet::timeNoCollid)
        .Setting("speedRotation", &RocketBullet::speedRotation);
}

void RocketBullet::OnEnable() {
    NormalBullet::OnEnable();
    currentTimeNoAttack = timeNoAttack;
    currentTimeNoCollid = timeNoCollid;
    startRot = NO_ROTATION;
    guys = Scene::FindAllByTag(Tags::TAG_PLAYER);
}

void RocketBullet::OnStep() {
    if (currentTimeNoCollid > 0) currentTimeNoCollid -= Time::STEP;
    if (currentTimeNoAttack > 0) currentTimeNoAttack -= Time::STEP;
    if (currentTimeNoAttack <= 0) {
        // Closes a share of the remaining turn in each step, so the path curves: with a step of
        // 0.02 seconds and a speedRotation of 1.2 the share is 2.4 percent. Without prey the turn
        // stays as it is.
        if (const auto turn = TurnToPrey()) startRot = Lerp(startRot, *turn, Time::STEP * speedRotation);
    }
    FlyTurned(startRot, currentTimeNoCollid <= 0);
}

void RocketBullet::FlyTurned(Quat turn, bool canHit) {
    const Vec3 way = turn * StepAhead();
    // A false answer means that the bullet has gone back to the pool, so its sprite is left alone.
    if (Fly(way, canHit)) SetSpriteRotation(way);
}

Ref<SceneObject> RocketBullet::nearestGuy() const {
    Ref<SceneObject> nearest;
    float least = SEARCH_RANGE;
    for (const Ref<SceneObject>& guy : guys) {
        const Ref<IHomingTarget> prey = guy ? guy->Get<IHomingTarget>() : nullptr;
        if (!prey || prey->IsDead()) continue;
        const float distance = Distance(Position(), guy->Position());
        if (distance >= least) continue;
        least = distance;
        nearest = guy;
    }
    return nearest;
}

std::optional<Quat> RocketBullet::TurnToPrey() const {
    const Ref<SceneObject> guy = nearestGuy();
    if (!guy) return std::nullopt;
    // Measured from the launch heading and not from the present flight, because FlyTurned applies
    // the turn to a way along that same heading. Otherwise the turn made so far would count twice.
    return FromToRotation(heading, Vec3(Normalized(Vec2(guy->Position() - Position())), 0));
}

void EnergyBallBullet::Describe(Type<EnergyBallBullet>& type) {
    type.Base<RocketBullet>()
        .Setting("waitTimeMin", &EnergyBallBullet::waitTimeMin)
        .Setting("waitTimeMax", &EnergyBallBullet::waitTimeMax);
}

void EnergyBallBullet::OnEnable() {
    RocketBullet::OnEnable();
    currentWaitTime = Utils::RandomRange(waitTimeMin, waitTimeMax);
    toRot = NO_ROTATION;
}

void EnergyBallBullet::OnStep() {
    // With both waits at 0 the ball never aims and flies straight along its heading.
    if (currentWaitTime <= 0) return FlyTurned(toRot, true);
    currentWaitTime -= Time::STEP;
    // A hit has already pooled the ball, so it aims only without one. With no living player left
    // it keeps its last aim. Fly is not called here, so hovering uses up none of the bullet's
    // life.
    if (!CollisionTypeTest(CheckStaticCollision(), StepAhead())) toRot = TurnToPrey().value_or(toRot);
}

std::optional<BulletHit> EnergyBallBullet::CheckStaticCollision() {
    const Ref<Collider> touched = FirstButShooter(Physics::OverlapCircleAll(Position(), 2 * hitRay, Targets()));
    return touched ? TypeImpact(*touched, Position()) : std::nullopt;
}

}  // namespace Varnel::Game
