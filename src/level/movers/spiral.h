#pragma once

#include "platform/scene/component.h"

namespace Varnel::Game {

/// Spins its object, after a wait.
class Spiral : public Component {
public:
    // Degrees a second.
    static constexpr float SPEED_MAX = 500;
    static constexpr float SPEED_MIN = 1;

    static void Describe(Type<Spiral>& type);

    /// Clamps `rotationSpeed`, and answers it in degrees a second.
    float CalculateRotationSpeed();

    bool activeRotate = true;
    /// From -1, the fastest clockwise, to 1.
    float rotationSpeed = 2;
    float waitLittle = 2;

private:
    void OnFirstFrame() override { currentRotSpeed = CalculateRotationSpeed(); }
    void OnFrame() override;

    float currentRotSpeed = 0;
};

}  // namespace Varnel::Game
