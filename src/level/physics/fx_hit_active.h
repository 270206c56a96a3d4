#pragma once

#include "platform/scene/component.h"

namespace Varnel::Game {

/// Lets a button or a clip activate an object by calling "Hit".
class FxHitActive : public Component {
public:
    static void Describe(Type<FxHitActive>& type);

    void Hit();

    Ref<SceneObject> unit;
};

}  // namespace Varnel::Game
