#pragma once

#include <vector>

#include "core/common/area.h"
#include "core/common/layers.h"

namespace Varnel::Game {

/// Shows a pooled effect, such as a splash, on each object that enters its area.
class FxCollisionsEffect : public Component {
public:
    struct TriggerArea {
        static void Describe(Type<TriggerArea>& type);

        Area Box() const { return {offset, size}; }

        Vec2 offset{0};
        Vec2 size{0};
    };

    static void Describe(Type<FxCollisionsEffect>& type);

    void OnOutline(Outline& outline) const override;
    void OnCheck(Checker& checker) const override;

    TriggerArea triggArea;
    /// The default layer is watched as well.
    LayerList layers;
    float showPrefTime = 2;
    /// One is picked for each entry.
    std::vector<Template> showPref;

private:
    struct UnitInside {
        Ref<SceneObject> unit;
        /// Seen in this frame.
        bool isCheck = true;
    };

    void OnFrame() override;
    void Notice(SceneObject& unit);
    Routine ShowPref(Vec3 position);

    std::vector<UnitInside> unitsInsideNow;
};

}  // namespace Varnel::Game
