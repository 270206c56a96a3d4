#pragma once

#include "enemies/base/enemy.h"

namespace Varnel::Game {

/// Blinks its child "sprite" once a player has come near, and then explodes; shot down, it explodes at once.
/// It deals no hit itself: its `destroyPrefab` does.
class Mine : public Enemy {
public:
    static void Describe(Type<Mine>& type);

    /// Raises no evtDestroyUnit.
    void DestroyMe() override;

    void OnOutline(Outline& outline) const override;
    void OnCheck(Checker& checker) const override;

    /// The radius within which a player sets it off.
    float rayObserv = 2.5f;
    /// The fuse: the light changes `blinkCount` times, `timeBlink` seconds apart.
    float timeBlink = 0.15f;
    int blinkCount = 40;
    /// The pooled explosion, and the seconds for which it is shown.
    Template destroyPrefab;
    float liveDestroyPref = 5;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnPulled() override;
    void OnFrame() override;

    Routine Blink();
    void SetLight(bool isLit);

    Ref<SceneObject> sprite;
    bool isAuthoredLit = false;
    bool isIdle = true;
};

}  // namespace Varnel::Game
