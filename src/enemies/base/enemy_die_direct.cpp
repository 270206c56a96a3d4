/*
 * Chooses a death effect and its rotation by the type of the latest blow. The blow travels through
 * hitMsg: OnHit stores it, and the hit particle and DestroyMe read it while the base is still
 * handling that same hit.
 */
#include "enemies/base/enemy_die_direct.h"

#include "core/pool/pool_manager.h"

namespace Varnel::Game {

void EnemyDieDirect::Describe(Type<EnemyDieDirect>& type) {
    type.Base<Enemy>()
        .NotPlaced()
        .Setting("diePrefabNormal", &EnemyDieDirect::diePrefabNormal)
        .Setting("diePrefabExplo", &EnemyDieDirect::diePrefabExplo)
        .Setting("diePrefabFire", &EnemyDieDirect::diePrefabFire)
        .Setting("diePrefabTouch", &EnemyDieDirect::diePrefabTouch)
        .Setting("diePrefabCrush", &EnemyDieDirect::diePrefabCrush)
        .Setting("diePrefabTransform", &EnemyDieDirect::diePrefabTransform)
        .Setting("diePrefabCut", &EnemyDieDirect::diePrefabCut)
        .Setting("timeDie", &EnemyDieDirect::timeDie)
        .Setting("DieDirection", &EnemyDieDirect::DieDirection)
        .Setting("changeZtoY", &EnemyDieDirect::changeZtoY)
        .Operation("DestroyMe", &EnemyDieDirect::DestroyMe);
}

void EnemyDieDirect::OnCheck(Checker& checker) const {
    Enemy::OnCheck(checker);
    for (const Template& effect : {diePrefabNormal, diePrefabExplo, diePrefabFire, diePrefabTouch, diePrefabCrush,
                                   diePrefabTransform, diePrefabCut}) {
        PoolManager::Expect(checker, *this, effect);
    }
}

void EnemyDieDirect::OnHit(const OptionalHit& message) {
    // Must come before the base call, which can reach ShowHitParticle and DestroyMe before it
    // returns. An empty message wipes the former blow, so HitDestroy shows no death effect.
    hitMsg = message;
    Enemy::OnHit(message);
}

void EnemyDieDirect::DestroyMe() {
    // Position and facing are read before the base ends the unit. A call from outside a hit uses
    // the last stored blow, even one that did not kill.
    if (hitMsg) ShowDie({DeathTemplate(hitMsg->Hit), Position(), DeathRotation(hitMsg->Hit), timeDie, hitMsg});
    Enemy::DestroyMe();
}

void EnemyDieDirect::ShowHitParticle(const HitMessage& message) {
    // The turn comes from hitMsg, not from `message`, so hitMsg must already hold this blow.
    ShowHitParticleTurned(message, DirectionalRotation());
}

Quat EnemyDieDirect::HitDirection() const { return hitMsg ? TurnToward(hitMsg->Speed, changeZtoY) : NO_ROTATION; }

Quat EnemyDieDirect::EnemyDirection() const { return TurnToward(Direction(), changeZtoY); }

const Template& EnemyDieDirect::DeathTemplate(HitType type) const {
    switch (type) {
        case HitType::Explosion: return diePrefabExplo;
        case HitType::Fire: return diePrefabFire;
        case HitType::Deathtouch: return diePrefabTouch;
        case HitType::Crush: return diePrefabCrush;
        case HitType::Transform: return diePrefabTransform;
        case HitType::Cut: return diePrefabCut;
        case HitType::Standard: break;
    }
    // Serves Standard and any value outside the listed ones.
    return diePrefabNormal;
}

Quat EnemyDieDirect::DeathRotation(HitType type) const {
    // Crush follows the facing even when DieDirection is off. The remaining types follow the blow:
    // with changeZtoY off, a Fire blow of speed (5, 0) lays the effect's up axis along the right.
    if (type == HitType::Standard || type == HitType::Transform) return NO_ROTATION;
    return type == HitType::Crush ? EnemyDirection() : DirectionalRotation();
}

VARNEL_REGISTER(EnemyDieDirect);

}  // namespace Varnel::Game
