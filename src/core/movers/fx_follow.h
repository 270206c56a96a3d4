#pragma once

#include "platform/scene/component.h"

namespace Varnel::Game {

/// Keeps its object beside another one without being its child.
class FxFollow : public Component {
public:
    static void Describe(Type<FxFollow>& type);

    Ref<SceneObject> someObject;
    Vec3 offsetPosition{0};

private:
    void OnFrame() override;
};

}  // namespace Varnel::Game
