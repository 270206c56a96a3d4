/*
 * Supplies the moves and conditions from which a behaviour tree builds the fight: wait, one or two
 * gun attacks, charge, then a skid or a crash. The SetAnimation methods are repeated every tick;
 * they request a clip, set speedMove and, when the clip ends, raise or clear msg flags that the
 * tree reads through the is-methods. A crash leads through dizziness, and the skid, the collapse
 * and sometimes the dizziness lead to the turn-end clip. speedMove is relative to his facing, so a
 * negative value means backing off. The collapse at low energy happens once and clears the flags
 * of the move it interrupts.
 */
#include "bosses/thug/boss_l4.h"

#include <functional>

#include "bosses/thug/bossl4_guns_manager.h"
#include "bosses/thug/bossl4_shield.h"
#include "core/common/layers.h"
#include "core/common/utils.h"
#include "core/sheets/anim_sprite.h"
#include "player/gear/shoe.h"

namespace Varnel::Game {
namespace {

constexpr float LOW_ENERGY_SHARE = 0.5f;
/// Units a second.
constexpr float SLOWEST_SKID = 0.1f;

/// Choices are drawn from 0 to LAST_DRAW.
constexpr int LAST_DRAW = 100;
// A draw of 0 to 60 stands still, 61 to 80 walks forward and anything higher walks back.
constexpr int FIRST_WALK_DRAW = 61, LAST_FORWARD_DRAW = 80;
constexpr int LAST_SECOND_ATTACK_DRAW = 69;
constexpr float LONGEST_WALK_SECONDS = 1.5f, LONGEST_STAND_SECONDS = 2.5f;
constexpr float SHORTEST_STROLL_SHARE = 0.2f;

constexpr std::string_view CLIP_IDLE = "Idle", CLIP_WALK_FRONT = "WalkFront", CLIP_WALK_BACK = "WalkBack";
constexpr std::string_view CLIP_RUN = "Run", CLIP_STOP_RUN = "StopRun", CLIP_HIT_WALL = "HitWall";
constexpr std::string_view CLIP_DIZZY = "Dizzy", CLIP_TURN_END = "TurnEnd", CLIP_ENERGY_DOWN = "Energy_down";
// The lower-case letter matters: the search is case-sensitive, and this is how IsInClip tells the
// saw from the guns' "Attack" clips.
constexpr std::string_view CLIP_SAW = "attack";
/// Part of the name of every gun's clip.
constexpr std::string_view CLIP_GUN = "Attack";

bool Mentions(std::string_view name, std::string_view part) { return name.find(part) != std::string_view::npos; }

}  // namespace

void BossL4::MeleeZone::Describe(Type<MeleeZone>& type) {
    type.Setting("position", &MeleeZone::position).Setting("size", &MeleeZone::size);
}

void BossL4::Describe(Type<BossL4>& type) {
    type.Base<EnemyThug>()
        .Setting("timeIdlStay", &BossL4::timeIdlStay)
        .Setting("timeIdleStayMin", &BossL4::timeIdleStayMin)
        .Setting("chargeSpeedMove", &BossL4::chargeSpeedMove)
        .Setting("stopChargeTime", &BossL4::stopChargeTime)
        .Setting("timeFxStopRunView", &BossL4::timeFxStopRunView)
        .Setting("timeFxHitWall", &BossL4::timeFxHitWall)
        .Setting("meleeZone", &BossL4::meleeZone)
        .Setting("tymczasownikAttack", &BossL4::tymczasownikAttack)
        .Readable("msgEnergyDown", &BossL4::msgEnergyDown)
        .Readable("isStillHitWall", &BossL4::isStillHitWall)
        .Readable("isDizzy", &BossL4::isDizzy)
        .Readable("isCharge", &BossL4::isCharge)
        .Readable("isTimeToAttack", &BossL4::isTimeToAttack)
        .Readable("isLowEnergy", &BossL4::isLowEnergy)
        .Readable("isTurnEnd", &BossL4::isTurnEnd)
        .Readable("isMeleeAttack", &BossL4::isMeleeAttack)
        .Readable("isGuyInMelee", &BossL4::isGuyInMelee)
        .Readable("isStopRun", &BossL4::isStopRun)
        .Readable("isWaitForEnergyDown", &BossL4::isWaitForEnergyDown)
        .Operation("SetCurrentTimeToAttack", &BossL4::SetCurrentTimeToAttack)
        .Operation("RandomSelectMoveIdleFromBack", &BossL4::RandomSelectMoveIdleFromBack)
        .Operation("PrepareGun", &BossL4::PrepareGun)
        .Operation("PreparePowerGun", &BossL4::PreparePowerGun)
        .Operation("DirectShieldToGuy", &BossL4::DirectShieldToGuy)
        .Operation("ShootEnd", &BossL4::ShootEnd)
        .Operation("StopRunSlowMove", &BossL4::StopRunSlowMove)
        .Operation("OnShootEvent", &BossL4::OnShootEvent)
        .Operation("OnShootDizzy", &BossL4::OnShootDizzy)
        .Operation("SetAnimationIdle", &BossL4::SetAnimationIdle)
        .Operation("SetAnimationWalkFront", &BossL4::SetAnimationWalkFront)
        .Operation("SetAnimationkWalkBack", &BossL4::SetAnimationkWalkBack)
        .Operation("SetAnimationRun", &BossL4::SetAnimationRun)
        .Operation("SetAnimationStopRun", &BossL4::SetAnimationStopRun)
        .Operation("SetAnimationHitWall", &BossL4::SetAnimationHitWall)
        .Operation("SetAnimationDizzy", &BossL4::SetAnimationDizzy)
        .Operation("SetAnimationAttackNormal", &BossL4::SetAnimationAttackNormal)
        .Operation("SetAnimationAttackPower", &BossL4::SetAnimationAttackPower)
        .Operation("SetAnimationTurnEnd", &BossL4::SetAnimationTurnEnd)
        .Operation("SetAnimEnergyDown", &BossL4::SetAnimEnergyDown);
}

void BossL4::ExpectMoves(Checker& checker) const {
    // The guns' clips are not listed because their names come from the guns manager at run time.
    ExpectClips(checker, {CLIP_IDLE, CLIP_WALK_FRONT, CLIP_WALK_BACK, CLIP_RUN, CLIP_STOP_RUN, CLIP_HIT_WALL,
                          CLIP_DIZZY, CLIP_TURN_END, CLIP_ENERGY_DOWN, CLIP_SAW});
}

void BossL4::OnOutline(Outline& outline) const {
    EnemyTargets::OnOutline(outline);
    for (const Vec2& place : {obstaclePositionLeft(), obstaclePositionRight()}) {
        Area{.size = obstacleZone.size}.Draw(outline, place, Colors::MAGENTA);
    }
    for (const Vec2& side : {LEFT, RIGHT}) MeleeArea(side.x).Draw(outline, Position(), Colors::RED);
}

void BossL4::OnFirstFrame() {
    EnemyThug::OnFirstFrame();
    gunManager = Require<Bossl4GunsManager>("guns");
    shield = Require<Bossl4Shield>("shield");
    // Until this point SetDirection found no shield to pass a facing to, so the shield has to be
    // given the current one now.
    DirectShieldToGuy();
    fxStopRun = Find("FX_stopRun");
    fxWallHitL = Find("FX_wallHit_L");
    fxWallHitR = Find("FX_wallHit_R");
    SetCurrentTimeToAttack();
}

void BossL4::SetDirection(Vec3 value) {
    if (shield) shield->SetDirection(value);
    EnemyThug::SetDirection(value);
}

void BossL4::OnHit(const OptionalHit& message) {
    if (msgEnergyDown == EnergyDown::down) return;
    if (message && dynamic_cast<const Shoe*>(static_cast<Component*>(message->unitObject))) return;
    EnemyThug::OnHit(message);
}

Ref<SceneObject> BossL4::obstacleZoneUnit() const {
    const float side = speedMove < 0 ? -Direction().x : Direction().x;
    return CastObstacleZone(side < 0 ? obstaclePositionLeft() : obstaclePositionRight(), side);
}

bool BossL4::IsInClip(std::string_view namePart) const { return anim && Mentions(anim->CurrentClipName(), namePart); }

// The clip is tested first for two reasons: it proves that anim is set, and it keeps the end flag
// of some other clip from being used up.
bool BossL4::HasClipEnded(std::string_view namePart) { return IsInClip(namePart) && anim->isEndAnimation(); }

Routine BossL4::ShowFxObject(Ref<SceneObject> effect, float time) {
    if (!effect) co_return;
    effect->SetActive(true);
    co_await Wait(time);
    // The effect is tested again because it may have been destroyed during the wait.
    if (effect) effect->SetActive(false);
}

// Between attacks

float BossL4::idleTime() const { return Utils::RandomRange(timeIdleStayMin, timeIdlStay); }

// isTimeToAttack subtracts a frame before it compares, so one frame is added here to keep the full
// wait if it is asked in this same frame.
void BossL4::SetCurrentTimeToAttack() { currentTimeToAttack = idleTime() + Time::Delta(); }

bool BossL4::isTimeToAttack() {
    currentTimeToAttack -= Time::Delta();
    return currentTimeToAttack < 0;
}

void BossL4::RandomSelectMoveIdleFromBack() {
    // The choice is kept until its time runs out, but its clip and speed are set again on every
    // call.
    if (Time::Now() > randomTimeState) DrawStroll();
    switch (idSelectedAnim) {
        case Stroll::idle: return SetAnimationIdle();
        case Stroll::forward: return SetAnimationWalkFront();
        case Stroll::backward: return SetAnimationkWalkBack();
    }
}

void BossL4::DrawStroll() {
    const int draw = Utils::RandomRange(0, LAST_DRAW);
    // isIdleAnim is true only after standing, so two walks never follow each other: a draw of 75
    // walks forward after a stand, but stands after a walk.
    const bool walks = draw >= FIRST_WALK_DRAW && isIdleAnim;
    const Stroll walk = draw <= LAST_FORWARD_DRAW ? Stroll::forward : Stroll::backward;
    idSelectedAnim = walks ? walk : Stroll::idle;
    const float longest = walks ? LONGEST_WALK_SECONDS : LONGEST_STAND_SECONDS;
    // With these limits a walk lasts 0.3 to 1.5 seconds and a stand 0.5 to 2.5.
    randomTimeState = Time::Now() + longest * Utils::RandomRange(SHORTEST_STROLL_SHARE, 1.0f);
}

void BossL4::SetAnimationIdle() {
    PlayClip(CLIP_IDLE);
    speedMove = 0;
    isIdleAnim = true;
}

void BossL4::SetAnimationWalkFront() {
    PlayClip(CLIP_WALK_FRONT);
    speedMove = moveSpeed;
    isIdleAnim = false;
}

void BossL4::SetAnimationkWalkBack() {
    PlayClip(CLIP_WALK_BACK);
    speedMove = -moveSpeed;
    isIdleAnim = false;
}

void BossL4::DirectShieldToGuy() {
    // The shield takes his own facing, so it points at the player only as far as he does.
    if (shield) shield->SetDirection(Direction());
}

// The saw

Area BossL4::MeleeArea(float side) const {
    // Only x is mirrored: a centre of (1.5, 0.5) becomes (-1.5, 0.5) when he faces left.
    return {.center = {meleeZone.position.x * side, meleeZone.position.y}, .size = meleeZone.size};
}

bool BossL4::isGuyInMelee() const {
    return MeleeArea(Direction().x).Overlap(Position(), LayersManager::LAYER_MASK_PLAYER);
}

// The call that finds the clip over answers false and uses up its end flag, so the end is noticed
// only once.
bool BossL4::isMeleeAttack() { return IsInClip(CLIP_SAW) && !anim->isEndAnimation(); }

// The guns

void BossL4::PrepareGun() { Prepare(&Bossl4GunsManager::OnRandomActiveGun); }

void BossL4::PreparePowerGun() { Prepare(&Bossl4GunsManager::OnRandomPowerGun); }

void BossL4::Prepare(void (Bossl4GunsManager::*drawGun)()) {
    // The latch holds from the first call until ShootEnd, so repeated ticks cannot swap the gun in
    // mid-attack. Without a guns manager it is never set.
    if (prepareGun || !gunManager) return;
    prepareGun = true;
    if (tymczasownikAttack.empty()) {
        std::invoke(drawGun, *gunManager);
    } else {
        gunManager->OnSelectedActiveGun(tymczasownikAttack);
    }
}

void BossL4::SetAnimationAttackNormal() {
    // A gun must have been prepared before this, as the clip played is that of the manager's
    // current gun.
    if (gunManager) PlayClip(gunManager->currentGunName());
    speedMove = 0;
    msgStopRun = false;
    if (HasClipEnded(CLIP_GUN)) ShootEnd();
}

void BossL4::OnShootEvent() {
    if (gunManager) gunManager->OnShoot(guyOnDetectionArea);
}

void BossL4::OnShootDizzy(const std::string& pointName) {
    if (gunManager) gunManager->OnShootDizzyGunEvent(pointName);
}

void BossL4::ShootEnd() {
    const int draw = Utils::RandomRange(0, LAST_DRAW);
    ++normalAttackCount;
    if (gunManager) gunManager->OnHideGun();
    prepareGun = false;

    // A draw of 40 after the first attack gives a second one. After the second the count is 2, so
    // the charge follows whatever the draw, and the count starts again.
    if (draw <= LAST_SECOND_ATTACK_DRAW && normalAttackCount == 1) {
        // With nothing left to wait, the next isTimeToAttack goes below zero and answers true; the
        // cleared prepareGun lets a new gun be drawn for it.
        currentTimeToAttack = 0;
        // The same gun may be drawn again, and its clip has to start over.
        if (anim) anim->ResetAnimationFull();
    } else {
        msgRun = true;
        normalAttackCount = 0;
        SetCurrentTimeToAttack();
    }
}

// The charge and its two endings

void BossL4::SetShieldDeadly(bool isDeadly) {
    if (shield) shield->SetIsKillPlayer(isDeadly);
}

void BossL4::SetAnimationRun() {
    PlayClip(CLIP_RUN);
    speedMove = chargeSpeedMove;
    // The shield kills only during the charge. Skid, crash and collapse each switch this off, and
    // any new way out of the charge must do so too.
    SetShieldDeadly(true);
    msgStopRun = false;
}

void BossL4::SetAnimationStopRun() {
    // speedMove is left alone here, because StopRunSlowMove brings it down from the charge's
    // speed.
    PlayClip(CLIP_STOP_RUN);
    SetShieldDeadly(false);
    msgStopRun = true;
}

State BossL4::StopRunSlowMove() {
    Start(ShowFxObject(fxStopRun, timeFxStopRunView));
    do {
        // At the default settings and 60 frames a second, each frame takes a thirtieth of the
        // speed, so a skid from 3 to 0.1 lasts about 1.7 seconds. A stopChargeTime of 0 would
        // never let it end.
        speedMove = Lerp(speedMove, 0.0f, stopChargeTime * Time::Delta());
        co_yield true;
    } while (speedMove > SLOWEST_SKID);
    // The little speed that remains is cleared by SetAnimationTurnEnd, to which this flag leads.
    msgTurnEnd = true;
    msgRun = msgStopRun = false;
    DirectToGuy();
}

void BossL4::SetAnimationHitWall() {
    PlayClip(CLIP_HIT_WALL);
    speedMove = 0;
    SetShieldDeadly(false);
    SetDirectionShowFxHitWall(Direction().x);
}

void BossL4::SetDirectionShowFxHitWall(float dx) {
    Start(ShowFxObject(dx > 0 ? fxWallHitR : fxWallHitL, timeFxHitWall));
}

bool BossL4::isStillHitWall() {
    // False is also the answer before the crash clip has begun, so it does not by itself mean that
    // the crash is over; msgDizzy tells the two apart.
    if (!IsInClip(CLIP_HIT_WALL)) return false;
    if (!anim->isEndAnimation()) return true;
    msgDizzy = true;
    msgRun = false;
    return false;
}

void BossL4::SetAnimationDizzy() {
    PlayClip(CLIP_DIZZY);
    speedMove = 0;
    if (!HasClipEnded(CLIP_DIZZY)) return;
    msgDizzy = false;
    if (TryDirectToGuy()) {
        msgTurnEnd = true;
    } else {
        // He still faces the way he crashed, so reversing turns him away from the wall. The
        // turn-end clip is not asked for in this case.
        SetDirection(-Direction());
    }
}

void BossL4::SetAnimationTurnEnd() {
    PlayClip(CLIP_TURN_END);
    speedMove = 0;
    // Skid, dizziness and collapse all raise this flag, and it is cleared only here, once the clip
    // has run out.
    if (IsInClip(CLIP_TURN_END) && anim->isEndAnimAndWait()) msgTurnEnd = false;
}

// The collapse

bool BossL4::isLowEnergy() const {
    // The comparison is strict: with an energy of 100, 50 is not yet low but 49 is.
    return static_cast<float>(currentEnergy) < static_cast<float>(energy) * LOW_ENERGY_SHARE;
}

bool BossL4::isWaitForEnergyDown() {
    // Hits are ignored from this moment, not from the hit that took him below half. Once the state
    // is done it never returns to none, so low energy cannot start a second collapse.
    if (msgEnergyDown == EnergyDown::none && isLowEnergy()) msgEnergyDown = EnergyDown::down;
    return msgEnergyDown == EnergyDown::down;
}

void BossL4::SetAnimEnergyDown() {
    PlayClip(CLIP_ENERGY_DOWN);
    // The interrupted move must not resume after the collapse, so its flags are dropped on every
    // tick.
    msgRun = msgStopRun = msgDizzy = false;
    speedMove = 0;
    SetShieldDeadly(false);
    if (!HasClipEnded(CLIP_ENERGY_DOWN)) return;
    msgTurnEnd = true;
    msgEnergyDown = EnergyDown::done;
    // A skid and dizziness both end with a turn, which the collapse cut off while he still faced
    // the way he had charged. It is made up for here. HasClipEnded has already shown that anim is
    // set.
    if (Mentions(anim->LastClipName, CLIP_DIZZY) || Mentions(anim->LastClipName, CLIP_STOP_RUN)) {
        SetDirection(-Direction());
    }
}

VARNEL_REGISTER(BossL4);

}  // namespace Varnel::Game
