#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/state/states.h"
#include "enemies/walkers/enemy_walk_and_above.h"

namespace Varnel::Game {

class EnemySoundFX;

/// A soldier that patrols, and stops to shoot at a player it sees. The cells of its "shoot" clip fire the shots.
/// The children of "shootPoints" with "left" or "right" in their names are that side's muzzles: each shoots along
/// its right axis and is active for a moment afterwards.
class EnemyWalkShoot : public EnemyWalkAndAbove {
public:
    static void Describe(Type<EnemyWalkShoot>& type);

    /// Fires from every point of the facing side.
    void EventShoot();
    /// Fires from the first point whose name contains `name`. A name that matches none stays in force.
    void EventShootName(const std::string& name);
    void EventEndShootAnim() { isEndShootAnim = true; }

    void SetAnimationIdle() { PlayClip("idle"); }
    void SetAnimationWalk() { PlayClip("walk"); }
    void SetAnimationFall() { PlayClip("fall"); }
    void SetAnimationShoot() { PlayClip("shoot"); }
    void SetAnimationWaitForShot() { PlayClip("waitForShoot"); }
    void SetAnimationWaitForGuy() { PlayClip("waitForGuy"); }

    /// Times on the game clock, drawn anew at each call.
    static float RandomTimeToWalk();
    static float RandomTimeToIdle();
    static float RandomWaitForShoot();

    void OnCheck(Checker& checker) const override;

    Template bullet;
    /// Seconds for which the points are shown after a volley.
    float shootViewTime = 0.5f;
    /// Turns the bullet along its flight rather than mirroring it.
    bool isRotateShotPoint = false;

private:
    using Points = std::vector<Ref<SceneObject>>;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPulled() override;
    void OnFrame() override { state.Step(); }

    void ShootView();
    void BulletShot(SceneObject& point);

    /// Requests the fall or the death if one is due, and answers whether the state has to end.
    bool IsInterrupted();
    State StIdle();
    State StWalk();
    State StFall();
    State StShoot();
    State StWaitForShoot();
    State StWaitLittleForGuy();
    State StDestroy();

    Points shootLeft;
    Points shootRight;
    bool isEndShootAnim = false;
    Ref<EnemySoundFX> soundFx;
    States state{this};
    std::optional<std::string> shootName;
};

}  // namespace Varnel::Game
