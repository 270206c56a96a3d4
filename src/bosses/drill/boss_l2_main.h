#pragma once

#include <string_view>

#include "platform/animation/animator.h"

namespace Varnel::Game {

class BossL2;
class UnitBase;

namespace Drill {

/// Activates `object` for `seconds`. None ends at once.
Routine ShowFor(Ref<SceneObject> object, float seconds);

}  // namespace Drill

/// The drilling machine's body: its poses, and the parts that it shows and hides.
class BossL2Main : public Component {
public:
    static void Describe(Type<BossL2Main>& type);

    void OnAnimRotateLeft();
    void OnAnimRotateRight();
    void OnAnimMadnessLeft();
    void OnAnimMadnessRight();
    void OnAnimMadnessWait();
    void OnAnimCharge(bool val);
    void OnAnimDrill(bool val);

    /// Counts an idle pause; every first or second one drops the column.
    void OnTryShowDropColum();
    void OnShowExhaustFire(float time) { Start(ShowExhaustFire(time)); }
    void OnHideDrill() { Start(HideDestroyedDrill()); }
    /// Takes the cover off the back engine, for good.
    void OnShowEngine();
    void OnDrillAllDestroy();

    void OnCheck(Checker& checker) const override;

    Ref<BossL2> boss;

private:
    static int randomShowDropColumn();

    void OnFirstFrame() override;
    void SetAnim(std::string_view name, bool value);

    /// Holds the boolean until the body has left its rest.
    Routine AnimRotate(std::string_view name);
    Routine ShowDropColumn();
    Routine ShowExhaustFire(float time) { return Drill::ShowFor(exhaustFire, time); }
    Routine HideDestroyedDrill();

    Ref<Animator> anim;
    Ref<SceneObject> dropColumn;
    Ref<SceneObject> drill;
    Ref<SceneObject> backCover;
    Ref<SceneObject> backEngine;
    Ref<SceneObject> exhaustFire;
    int countTryShowDropColumn = 0;
};

/// A child of the body that reports the loss of the drills, which are its own EnemySimpleBox children.
class BossL2MainDrill : public Component {
public:
    static void Describe(Type<BossL2MainDrill>& type);

private:
    void OnFirstFrame() override;
    void EvtDrillDestroy(UnitBase& ub);

    Ref<BossL2Main> main;
    int drillCount = 0;
    int drillDestroyCount = 0;
};

}  // namespace Varnel::Game
