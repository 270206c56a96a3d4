#pragma once

#include "platform/scene/component.h"

namespace Varnel::Game {

/// The pooled effect of a head-butt or a stomp.
struct HitShow {
    static void Describe(Type<HitShow>& type);

    /// Nothing shows without a template.
    void Show(Vec2 gearPosition) const;

    Template hit;
    /// Seconds until it returns to the pool.
    float time = 0;
    Vec2 offsetPosition{0};
};

}  // namespace Varnel::Game
