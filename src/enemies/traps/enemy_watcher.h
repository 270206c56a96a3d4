/*
 * Declares a trap driven by a small state machine that advances one step a frame. The child and
 * clip names are constants, so the check and the running code share one spelling.
 */
#pragma once

#include <string_view>

#include "core/state/states.h"
#include "enemies/base/enemy_targets.h"

namespace Varnel::Game {

class AnimSprite;

/// A trap whose harmful child is active while it sees a player.
class EnemyWatcher : public EnemyTargets {
public:
    static constexpr std::string_view OBJ_NAME_ANIM = "anim";
    static constexpr std::string_view OBJ_NAME_HIT = "hit";
    static constexpr std::string_view ANIM_CLIP_IDLE = "idle";
    static constexpr std::string_view ANIM_CLIP_ATTACK = "attack";

    static void Describe(Type<EnemyWatcher>& type);

    void OnCheck(Checker& checker) const override;

private:
    void OnFirstFrame() override;
    void OnPulled() override;
    void OnFrame() override { states.Step(); }

    void PlayClip(std::string_view clip);
    void SetHarmful(bool isHarmful);
    State StIdle();
    State StAction();

    // Both are looked up in OnFirstFrame and are empty before it, hence the tests in PlayClip and
    // SetHarmful.
    Ref<AnimSprite> anim;
    Ref<SceneObject> hUnit;
    States states{this};
};

}  // namespace Varnel::Game
