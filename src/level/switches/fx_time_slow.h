#pragma once

#include <vector>

#include "core/state/states.h"
#include "platform/scene/component.h"

namespace Varnel::Game {

/// Slow motion: eases the time scale down, holds it, eases it back and deactivates its object, all in real time.
/// Cut short, it restores the time scale at once. Where effects overlap, the newest sets the pace.
class FxTimeSlow : public Component {
public:
    static void Describe(Type<FxTimeSlow>& type);

    /// The object of the newest running effect; none while there is no slow motion.
    static Ref<SceneObject> instance();

    /// Seconds for which the slow scale holds.
    float timeOfSlow = 1;
    float slowValue = 0.5f;
    /// The share of an easing that passes in a second.
    float lerpScale = 0.65f;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override { states.Step(); }

    State StInit();
    State StSlow();
    State StEnd();
    /// One frame of an easing; it answers whether there are more.
    bool Ease(float from, float to, float& progress) const;
    void SetPace(float scale) const;

    /// Oldest first.
    static inline std::vector<Ref<FxTimeSlow>> running;

    float backupTimeScale = 1;
    States states{this, false};
};

}  // namespace Varnel::Game
