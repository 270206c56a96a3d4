#pragma once

#include <vector>

#include "core/common/area.h"
#include "core/common/layers.h"
#include "level/switches/fx_trigger_base.h"

namespace Varnel::Game {

/// A switch that watches a box.
class AreaSwitch : public FxTriggerBase {
public:
    static void Describe(Type<AreaSwitch>& type);

    void OnOutline(Outline& outline) const override;

    /// Opposite corners, from the switch's position.
    Vec2 areaStart{0};
    Vec2 areaEnd{0};

protected:
    Area Box() const { return {(areaStart + areaEnd) * 0.5f, glm::abs(areaEnd - areaStart)}; }
};

/// On while anything of its layers is in the box.
class FxTriggerAction : public AreaSwitch {
public:
    static void Describe(Type<FxTriggerAction>& type);

    LayerList layers;

private:
    void SearchUnit() override { Report(Box().Overlap(Position(), layers.mask)); }
};

/// On while a player is in the box.
class FxTriggerGuy : public AreaSwitch {
public:
    static void Describe(Type<FxTriggerGuy>& type);

    /// The player must also press up, and then keeps the switch on just by staying.
    bool activeWhenPressUp = false;

private:
    void SearchUnit() override;
};

/// On once the target is destroyed or its own active flag is off.
class FxTriggerTarget : public FxTriggerBase {
public:
    static void Describe(Type<FxTriggerTarget>& type);

    Ref<SceneObject> target;

private:
    void SearchUnit() override;
};

/// On once that is so of all its targets.
class TriggerTargets : public FxTriggerBase {
public:
    static void Describe(Type<TriggerTargets>& type);

    std::vector<Ref<SceneObject>> targets;

private:
    void SearchUnit() override;
};

}  // namespace Varnel::Game
