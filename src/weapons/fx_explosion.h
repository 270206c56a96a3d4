#pragma once

#include "core/common/layers.h"
#include "core/units/hit_message.h"

namespace Varnel::Game {

/// Hurts all within its radius in pulses, once for each collider and without falloff. Each enabling starts it afresh.
class FxExplosion : public Component {
public:
    static void Describe(Type<FxExplosion>& type);

    void OnOutline(Outline& outline) const override;

    int power = 1;
    float physicForce = 100;
    /// The first pulse also pushes bodies away.
    bool forceUded = false;
    float radius = 1;
    float liveTime = 2;
    /// Seconds between pulses, and before the first.
    float updateTime = 0.5f;
    /// The default layer is hurt as well.
    LayerList layers;
    bool neverStop = false;
    HitType hitType = HitType::Explosion;

private:
    void OnEnable() override;
    void OnStep() override;
    void Pulse();

    float currentLiveTime = 0;
    float currentUpdateTime = 0;
    bool isForseUsed = false;
};

}  // namespace Varnel::Game
