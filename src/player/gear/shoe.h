#pragma once

#include "core/common/layers.h"
#include "platform/render/renderer.h"
#include "player/gear/guy_gear.h"
#include "player/gear/hit_show.h"

namespace Varnel::Game {

class UnitBase;

/// The stomping shoes: they kill what a falling player lands on, for a limited number of jumps.
class Shoe : public GuyGear {
public:
    /// The pooled dust of a stomp.
    struct Effect {
        static void Describe(Type<Effect>& type);

        Template particle;
        float time = 0;
        Vec2 position{0};
    };

    static void Describe(Type<Shoe>& type);

    bool IsActive() const { return isWorn; }
    /// Putting them on also refills their jumps.
    void SetActive(bool worn);
    void OnLoadHitCount();
    /// Stomps what is under the feet, and answers whether the player bounces off it.
    bool IsHitSomething();

    void OnOutline(Outline& outline) const override;
    void OnCheck(Checker& checker) const override;

    /// The upward speed of a bounce without jump held.
    float oyHight = 6;
    /// Jump was held at the stomp, which makes its bounce a full jump.
    bool isJumpMore = false;

private:
    void OnCreate() override;

    void Stomp(UnitBase& unit);
    void ShowStomp() const;
    void SpendJump();
    void ReportJumps() const;

    int hitPower = 0;
    int hitCount = 10;
    Vec2 size{0};
    LayerList layers;
    Effect effect;
    HitShow hitShow;
    /// The body's sheet with the shoes drawn on.
    Material shoeMaterial;
    /// Pooled; shown when the shoes come off.
    Template outObject;
    bool isInfinity = false;

    Ref<SceneObject> fx;
    int currentHitCount = 0;
    bool isWorn = false;
};

}  // namespace Varnel::Game
