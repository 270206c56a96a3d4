#pragma once

#include "platform/scene/component.h"

namespace Varnel::Game {

/// Returns a pooled effect to the pool by itself. Its particles start and are cleared with its activity.
class ExploBulletHide : public Component {
public:
    static void Describe(Type<ExploBulletHide>& type);

    /// Seconds.
    float liveTime = 5;

private:
    void OnEnable() override { Start(ReturnLater()); }
    Routine ReturnLater();
};

}  // namespace Varnel::Game
