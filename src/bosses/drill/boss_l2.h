#pragma once

#include <string_view>

#include "bosses/drill/boss_l2_settings.h"
#include "core/state/states.h"

namespace Varnel::Game {

class BossL2Main;
class BossL2Track;
class UnitBase;

/// The drilling machine's fight. It patrols, rams the wall for each drill that it loses, races from side to side once
/// all are gone, and breaks up when its back engine is destroyed. Its children "track" and "main" do the moving and
/// the showing; the machine itself has no energy and harms nobody.
class BossL2 : public Component {
public:
    static constexpr std::string_view MSG_DRILL_DESTROY = "drill destroy";
    static constexpr std::string_view MSG_ALL_DRILL_DESTROY = "all drill destroy";
    static constexpr std::string_view MSG_BACK_ENGINE_DESTROY = "back engine destroy";

    static void Describe(Type<BossL2>& type);

    void OnDrillDestroy() { state.SetMarkerBool(MSG_DRILL_DESTROY, true); }
    void OnAllDrillDestroy() { state.SetMarkerBool(MSG_ALL_DRILL_DESTROY, true); }
    void OnBackEngineDestroy(UnitBase& /*unit*/) { state.SetMarkerBool(MSG_BACK_ENGINE_DESTROY, true); }

    void OnCheck(Checker& checker) const override;

    Drill::NormalAttack normalAttack;
    Drill::WallAttack wallAttack;
    Drill::ChargeAttack chargeAttack;
    Drill::MadnessAttack madnessAttack;
    Drill::DestroyUnit destroyUnit;

    Ref<BossL2Track> track;
    Ref<BossL2Main> main;

private:
    void OnFirstFrame() override;
    void OnFrame() override { state.Step(); }

    State StWait();
    State StGoToStart();
    State StNormalIdle();
    State StGoFirstTarget();
    State StGoSecondTarget();
    State StCharge();
    State StDestroyDrill();
    State StHitWall();
    State StStayInWall();
    State StOutWall();
    State StMadness();
    State StMadnessGoRight();
    State StMadnessWaitInRight();
    State StMadnessGoLeft();
    State StMadnessWaitInLeft();
    State StMadnessGoDestroyPlace();
    State StMadnessDestroy();

    /// Whether every object that the states cannot do without is set.
    bool HasArena() const;
    /// The game time at which an idle pause that starts now ends.
    float TimeOfWait() const;
    void DriveTo(const SceneObject& point, float speed, float speedMultiplier = 1);
    void BeginPatrolRun(int direction, const SceneObject& point);

    // Each of these answers whether it has requested another state.
    bool TryLeave(bool isDue, States::StateMethod next);
    bool TryCharge();
    bool TryBreakDown();
    bool TryEndPatrolRun();
    bool TryEndRace(States::StateMethod wait);

    Routine ShowOutDropRockActive();
    Routine ShowPointShake(Ref<SceneObject> pointShake);
    Routine ShowDestroy();

    States state{this};
    /// 1 after a patrol run toward the first point, -1 after one toward the second.
    int lastDirection = 1;
};

}  // namespace Varnel::Game
