/*
 * Adds a swivelling arm to the shooter. While a player is followed, each frame turns the body,
 * counts down and eases the arm toward him or toward the nearer edge of the cone, and a shot needs
 * both a turned arm and a spent countdown.
 */
#include "enemies/shooters/enemy_shoot_rotate.h"

#include "platform/render/outline.h"
#include "player/guy/guy.h"

namespace Varnel::Game {

void EnemyShootRotate::Describe(Type<EnemyShootRotate>& type) {
    type.Base<EnemyShoot>()
        .Setting("shootAngle", &EnemyShootRotate::shootAngle)
        .Setting("speedAngle", &EnemyShootRotate::speedAngle);
}

void EnemyShootRotate::OnOutline(Outline& outline) const {
    EnemyShoot::OnOutline(outline);
    if (!arm) return;
    const Vec2 shoulder = arm->Position();
    for (const float edge : {-shootAngle, shootAngle}) {
        outline.Line(shoulder, shoulder + Pointing(ConeEdge(edge)), Colors::MAGENTA);
    }
}

State EnemyShootRotate::StateSeeGuy() {
    const Ref<Guy> guy = TakeStoredGuy(SEEN_GUY);
    while (guy) {
        TurnToGuy(guy->Object());
        if (guy->isDie) break;
        currentShotTime -= Time::Delta();
        // The arm is tested first so that it moves during the countdown too. With the player
        // behind, the time still runs, and the shot comes as soon as he is in front.
        if (ReverseArmToGuy(guy->Object()) && currentShotTime < 0 && TryBeginShot(*guy)) co_return;
        co_yield true;
    }
    state.SetState(&EnemyShootRotate::StateWaitForGuy);
}

bool EnemyShootRotate::ReverseArmToGuy(const SceneObject& guy) {
    const Vec2 toGuy = guy.Position() - arm->Position();
    if (toGuy.x * Direction().x <= 0) return false;

    // Outside the cone the arm makes for the nearer edge and may still fire. With shootAngle 40
    // and a player 70 degrees up, the edges are 30 and 110 degrees away, so it takes the upper
    // one.
    if (Angle(Pointing(Object().Rotation()), toGuy) >= shootAngle) {
        const Quat low = ConeEdge(-shootAngle);
        const Quat high = ConeEdge(shootAngle);
        EaseArmToward(Angle(toGuy, Pointing(low)) < Angle(toGuy, Pointing(high)) ? low : high);
        return true;
    }

    const Quat aim = FromToRotation(Direction(), Vec3(toGuy, 0));
    // An arm a right angle or more off the aim snaps to it instead of easing.
    if (Dot(Pointing(arm->Rotation()), Pointing(aim)) <= 0) {
        arm->SetRotation(aim);
    } else {
        EaseArmToward(aim);
    }
    return true;
}

void EnemyShootRotate::EaseArmToward(Quat goal) {
    // A frame of 0.02 seconds at speedAngle 15 covers 0.3 of the remaining way, so the arm slows
    // as it nears the goal.
    arm->SetRotation(Lerp(arm->Rotation(), goal, Time::Delta() * speedAngle));
}

VARNEL_REGISTER(EnemyShootRotate);

}  // namespace Varnel::Game
