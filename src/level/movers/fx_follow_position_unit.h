#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Varnel::Game {

/// Keeps its object at its first offset from a part of another object.
class FxFollowPositionUnit : public Component {
public:
    static void Describe(Type<FxFollowPositionUnit>& type);

    /// A path below `rootUnit`. If it finds nothing, the object stays where it is.
    std::string nameUnit;
    Ref<SceneObject> rootUnit;

private:
    void OnEnable() override { currnetUnit = FindUnit(); }
    void OnFirstFrame() override;
    void OnAfterFrame() override;
    Ref<SceneObject> FindUnit() const { return rootUnit ? rootUnit->Find(nameUnit) : nullptr; }

    Ref<SceneObject> currnetUnit;
    Vec3 offsetPosition{0};
};

}  // namespace Varnel::Game
