/*
 * Binds each field of the five settings structs to the name under which it is exposed. The structs
 * hold values alone; the boss, its track and its body read them while the fight runs. Each quoted
 * name is separate text, so renaming a field leaves its setting's name as it was.
 */
#include "bosses/drill/boss_l2_settings.h"

namespace Varnel::Game::Drill {

// Here dropColumnShowTime is the one value that BossL2Main reads by itself, in ShowDropColumn,
// each time that the column drops.
void NormalAttack::Describe(Type<NormalAttack>& type) {
    type.Setting("waitForActiveUnit", &NormalAttack::waitForActiveUnit)
        .Setting("firstPoint", &NormalAttack::firstPoint)
        .Setting("secondPoint", &NormalAttack::secondPoint)
        .Setting("firstSpeed", &NormalAttack::firstSpeed)
        .Setting("speed", &NormalAttack::speed)
        .Setting("timeFirstWait", &NormalAttack::timeFirstWait)
        .Setting("dropColumnShowTime", &NormalAttack::dropColumnShowTime)
        .Setting("timeWaitWhenGo", &NormalAttack::timeWaitWhenGo)
        .Setting("timeWaitWhenGoOffset", &NormalAttack::timeWaitWhenGoOffset);
}

// The wait of timeWhenHideDestroyDrill starts when BossL2Main::OnHideDrill is called, not when the
// drill is lost.
void WallAttack::Describe(Type<WallAttack>& type) {
    type.Setting("hitPoint", &WallAttack::hitPoint)
        .Setting("dropRockActive", &WallAttack::dropRockActive)
        .Setting("outDropRockActive", &WallAttack::outDropRockActive)
        .Setting("speed", &WallAttack::speed)
        .Setting("timeStayInWall", &WallAttack::timeStayInWall)
        .Setting("timeOutDropRockActive", &WallAttack::timeOutDropRockActive)
        .Setting("timeWhenHideDestroyDrill", &WallAttack::timeWhenHideDestroyDrill);
}

// As a multiplier for BossL2Track::Movement, 0.9 turns a speed of 10 into 9 after one physics step
// and 8.1 after two; a value of 1 would keep it at 10.
void ChargeAttack::Describe(Type<ChargeAttack>& type) {
    type.Setting("speed", &ChargeAttack::speed).Setting("speedMultiplied", &ChargeAttack::speedMultiplied);
}

void MadnessAttack::Describe(Type<MadnessAttack>& type) {
    type.Setting("pointRight", &MadnessAttack::pointRight)
        .Setting("pointLeft", &MadnessAttack::pointLeft)
        .Setting("pointShakeRight", &MadnessAttack::pointShakeRight)
        .Setting("pointShakeLeft", &MadnessAttack::pointShakeLeft)
        .Setting("timeOnMadnesWait", &MadnessAttack::timeOnMadnesWait)
        .Setting("timeWaitHitSide", &MadnessAttack::timeWaitHitSide)
        .Setting("timeShowPointShake", &MadnessAttack::timeShowPointShake)
        .Setting("timeShowExhaustFire", &MadnessAttack::timeShowExhaustFire)
        .Setting("speed", &MadnessAttack::speed)
        .Setting("speedRight", &MadnessAttack::speedRight);
}

// Numbers that are left unset stay 0, the offset included.
void DestroyUnit::Describe(Type<DestroyUnit>& type) {
    type.Setting("unit", &DestroyUnit::unit)
        .Setting("offsetPosition", &DestroyUnit::offsetPosition)
        .Setting("pointDestroyPlace", &DestroyUnit::pointDestroyPlace)
        .Setting("speed", &DestroyUnit::speed)
        .Setting("timeWitForExplo", &DestroyUnit::timeWitForExplo)
        .Setting("timeShow", &DestroyUnit::timeShow);
}

}  // namespace Varnel::Game::Drill
