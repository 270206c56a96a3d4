/*
 * Throws a cartridge with random scatter in direction, speed and spin, then counts its life down
 * by frames until the pool takes it back. Throw refills the countdown and activates the object, so
 * each use has to go through it: a shell enabled in another way still has a spent countdown and is
 * pushed in its first frame.
 */
#include "weapons/bullets/bullet_shell.h"

#include "core/pool/pool_manager.h"
#include "platform/base/random.h"
#include "platform/physics/rigid_body.h"

namespace Varnel::Game {

namespace {

constexpr float SPIN_UNIT_DEGREES = 1000;

float Around(float middle, float interval) { return middle + Random::Range(-interval, interval); }

}  // namespace

VARNEL_REGISTER(BulletShell);

void BulletShell::Describe(Type<BulletShell>& type) {
    type.Setting("startSpeed", &BulletShell::startSpeed)
        .Setting("startAngularSpeed", &BulletShell::startAngularSpeed)
        .Setting("intervalSpeed", &BulletShell::intervalSpeed)
        .Setting("intervalAngularSpeed", &BulletShell::intervalAngularSpeed)
        .Setting("intervalAngle", &BulletShell::intervalAngle)
        .Setting("liveTime", &BulletShell::liveTime);
}

void BulletShell::Throw(Vec2 position, Vec2 direction) {
    currentLiveTime = liveTime;
    Object().SetPosition(Vec3(position, 0));
    const Vec3 straight(direction, 0);
    // Blends the two edge directions in a straight line, so a middle draw is slightly shorter than
    // `direction`: at 5 degrees its length is about 0.996 of it.
    const Vec2 way = Lerp(RotationZ(-intervalAngle) * straight, RotationZ(intervalAngle) * straight, Random::Value());
    Object().SetActive(true);

    const Ref<RigidBody> body = Require<RigidBody>();
    if (!body) return;
    body->SetVelocity(way * Around(startSpeed, intervalSpeed));
    // With the defaults the last factor runs from -4 to 6, so a shell can also spin the other way.
    body->SetAngularVelocity(-Sign(way.x) * SPIN_UNIT_DEGREES * Around(startAngularSpeed, intervalAngularSpeed));
}

void BulletShell::OnFrame() {
    currentLiveTime -= Time::Delta();
    if (currentLiveTime <= 0) PoolManager::Instance()->Push(&Object());
}

}  // namespace Varnel::Game
