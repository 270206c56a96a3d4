/*
 * Poses the machine's body through animator booleans, shows and hides its parts for a time, and
 * counts its drills as they are lost. Callers give an order, and whatever takes time runs on as a
 * routine, its length taken from the boss's settings or from the call. Reports travel the other
 * way: the engine's destroy event goes straight to the boss, while a lost drill is counted by
 * BossL2MainDrill first. Parts are found on the first frame, so orders given before that have
 * nothing to act on.
 */
#include "bosses/drill/boss_l2_main.h"

#include "bosses/drill/boss_l2.h"
#include "core/common/utils.h"
#include "enemies/traps/enemy_static.h"

namespace Varnel::Game {
namespace {

constexpr std::string_view CHARGE = "charge";
constexpr std::string_view DRILL = "drill";
constexpr std::string_view MADNESS_LEFT = "madnessLeft";
constexpr std::string_view MADNESS_RIGHT = "madnessRight";
constexpr std::string_view ROT_LEFT = "rotLeft";
constexpr std::string_view ROT_RIGHT = "rotRight";
constexpr std::string_view REST_STATE = "stop_norotate";

}  // namespace

// Holds `object` by value because the routine outlives the call, and tests it again after the wait
// since the object may be gone by then.
Routine Drill::ShowFor(Ref<SceneObject> object, float seconds) {
    if (!object) co_return;
    object->SetActive(true);
    co_await Wait(seconds);
    if (object) object->SetActive(false);
}

void BossL2Main::Describe(Type<BossL2Main>& type) {
    type.Operation("OnShowExhaustFire", &BossL2Main::OnShowExhaustFire)
        .Operation("OnHideDrill", &BossL2Main::OnHideDrill);
}

void BossL2Main::OnCheck(Checker& checker) const {
    if (const auto animator = Get<Animator>()) {
        animator->Expect(checker, {CHARGE, DRILL, MADNESS_LEFT, MADNESS_RIGHT, ROT_LEFT, ROT_RIGHT}, {REST_STATE});
    }
}

void BossL2Main::OnFirstFrame() {
    boss = Require<BossL2>("..");
    anim = Require<Animator>();
    drill = Require("drill_main");
    dropColumn = Require("drop_column");
    backCover = Require("back_cover");
    backEngine = Require("back_engine");
    exhaustFire = Require("exhaust_fire");
    // Without this draw the counter would start at 0, and the first idle pause would drop the
    // column every time.
    countTryShowDropColumn = randomShowDropColumn();

    const Ref<UnitBase> engine = Require<UnitBase>("back_engine/engine");
    if (engine && boss) engine->evtDestroyUnit.Add(&*boss, &BossL2::OnBackEngineDestroy);
}

void BossL2Main::SetAnim(std::string_view name, bool value) {
    if (anim) anim->SetBool(name, value);
}

void BossL2Main::OnAnimRotateLeft() { Start(AnimRotate(ROT_LEFT)); }

void BossL2Main::OnAnimRotateRight() { Start(AnimRotate(ROT_RIGHT)); }

// `name` is read again after the wait, so it must view text that outlives the routine, as the
// constants above do.
Routine BossL2Main::AnimRotate(std::string_view name) {
    SetAnim(name, true);
    while (anim && anim->IsInState(REST_STATE)) co_await NextFrame();
    SetAnim(name, false);
}

void BossL2Main::OnAnimMadnessLeft() { SetAnim(MADNESS_LEFT, true); }

void BossL2Main::OnAnimMadnessRight() { SetAnim(MADNESS_RIGHT, true); }

void BossL2Main::OnAnimMadnessWait() {
    SetAnim(MADNESS_LEFT, false);
    SetAnim(MADNESS_RIGHT, false);
}

void BossL2Main::OnAnimCharge(bool val) { SetAnim(CHARGE, val); }

void BossL2Main::OnAnimDrill(bool val) { SetAnim(DRILL, val); }

int BossL2Main::randomShowDropColumn() { return Utils::RandomRange(1, 2); }

void BossL2Main::OnTryShowDropColum() {
    // With a count of 2, the first pause leaves 1 and the second reaches 0 and starts the drop.
    if (--countTryShowDropColumn <= 0) Start(ShowDropColumn());
}

Routine BossL2Main::ShowDropColumn() {
    if (!boss) co_return;
    Routine showing = Drill::ShowFor(dropColumn, boss->normalAttack.dropColumnShowTime);
    co_await std::move(showing);
    countTryShowDropColumn = randomShowDropColumn();
}

Routine BossL2Main::HideDestroyedDrill() {
    if (!boss) co_return;
    co_await Wait(boss->wallAttack.timeWhenHideDestroyDrill);
    if (drill) drill->SetActive(false);
}

void BossL2Main::OnShowEngine() {
    // An engine that is already showing ends the call, so repeating it changes nothing.
    if (!backEngine || backEngine->IsActiveSelf()) return;
    if (backCover) backCover->SetActive(false);
    backEngine->SetActive(true);
}

void BossL2Main::OnDrillAllDestroy() {
    if (boss) boss->OnAllDrillDestroy();
}

void BossL2MainDrill::Describe(Type<BossL2MainDrill>& type) {
    type.Readable("drillDestroyCount", &BossL2MainDrill::drillDestroyCount);
}

void BossL2MainDrill::OnFirstFrame() {
    main = Require<BossL2Main>("..");
    for (const Ref<SceneObject>& child : Object().Children()) {
        const Ref<EnemySimpleBox> drill = child->Get<EnemySimpleBox>();
        // Children without an EnemySimpleBox stay out of drillCount; counting them would keep the
        // last loss from ever being recognised.
        if (!drill) continue;
        drill->evtDestroyUnit.Add(this, &BossL2MainDrill::EvtDrillDestroy);
        ++drillCount;
    }
}

void BossL2MainDrill::EvtDrillDestroy(UnitBase& /*ub*/) {
    ++drillDestroyCount;
    if (!main || !main->boss) return;
    // With three drills, the first two losses each report one drill and the third reports that all
    // are gone. The last loss is therefore never reported as a single one.
    if (drillDestroyCount < drillCount) {
        main->boss->OnDrillDestroy();
    } else {
        main->OnDrillAllDestroy();
    }
}

VARNEL_REGISTER(BossL2Main);
VARNEL_REGISTER(BossL2MainDrill);

}  // namespace Varnel::Game
