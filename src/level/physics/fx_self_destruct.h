#pragma once

#include "core/common/layers.h"

namespace Varnel::Game {

/// Trades its object for a pooled explosion when its time is up or something comes near.
class FxSelfDestruct : public Component {
public:
    static void Describe(Type<FxSelfDestruct>& type);

    /// Explodes at once.
    void Bumm();

    void OnOutline(Outline& outline) const override;
    void OnCheck(Checker& checker) const override;

    /// It senses one and a half times as far.
    float radius = 2.5f;
    Vec2 center{0};
    float timeToStay = 5;
    Template exploTemplate;
    bool giveRotationToExplo = false;
    float exploDuration = 3.5f;
    /// 0 for no limit.
    float maxFallSpeed = 0;
    /// An object that the pool does not list is deactivated rather than destroyed.
    bool isDontDestroy = false;
    /// What sets it off. Leave its own layer out.
    LayerList layers;

private:
    void OnCreate() override { body = Get<RigidBody>(); }
    void OnEnable() override { currentTime = timeToStay; }
    void OnFrame() override;
    void OnStep() override;
    Vec2 SenseCenter() const { return Vec2(Position()) + center; }
    void Discard();

    Ref<RigidBody> body;
    float currentTime = 0;
};

}  // namespace Varnel::Game
