#pragma once

#include <utility>
#include <vector>

#include "core/common/layers.h"
#include "player/gear/guy_gear.h"
#include "player/gear/helmet_item.h"
#include "player/gear/hit_show.h"

namespace Varnel::Game {

class UnitBase;

/// The helmet, which takes one hit for its wearer and butts what is above the head. Each child is one look.
class HelmetsManager : public GuyGear {
public:
    /// The head-butt.
    struct Hits {
        static void Describe(Type<Hits>& type);

        Rect area;
        int power = 0;
        LayerList layers;
    };

    static void Describe(Type<HelmetsManager>& type);

    bool IsActive() const { return currentHelmet != nullptr; }
    /// A look other than the worn one, if there is another; none without looks.
    const HelmetItem* FindRandom() const;
    /// Puts on one of this manager's looks; a worn helmet flies off.
    void SetActive(const HelmetItem& look);
    /// Knocks a worn helmet off.
    void OnHit();
    /// Whether a head-butt has hit a unit. Asking clears it.
    bool isHitSomething() { return std::exchange(hasHit, false); }

    /// Follows the body's animation.
    void SetAnim(Guy& guy);

    void OnOutline(Outline& outline) const override;
    void OnCheck(Checker& checker) const override;

private:
    void OnCreate() override;
    void OnStep() override;
    void OnDisable() override { results.clear(); }

    void HeadButt();
    Routine HitResults();
    void ThrowOff(const HelmetItem& look) const;
    /// `directionThrow`, turned away from the way the wearer faces.
    Vec2 Backward() const;

    /// The prop that flies off: a body with one inactive child for each look, named like it.
    Template helmetThrow;
    Vec2 directionThrow{0};
    float forceThrow = 3;
    Hits hits;
    HitShow hitShow;

    std::vector<HelmetItem> helmets;
    const HelmetItem* currentHelmet = nullptr;
    /// Whom the last head-butt hit. There is no new one while they are remembered.
    std::vector<Ref<UnitBase>> results;
    bool hasHit = false;
};

}  // namespace Varnel::Game
