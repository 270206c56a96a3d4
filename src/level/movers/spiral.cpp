/*
 * Turns its object about z once `waitLittle` has run out, at a pace fixed on the first frame, so
 * later changes to `rotationSpeed` do not alter it.
 */
#include "level/movers/spiral.h"

#include <cmath>

namespace Varnel::Game {

void Spiral::Describe(Type<Spiral>& type) {
    type.Setting("activeRotate", &Spiral::activeRotate)
        .Setting("rotationSpeed", &Spiral::rotationSpeed)
        .Setting("waitLittle", &Spiral::waitLittle);
}

float Spiral::CalculateRotationSpeed() {
    rotationSpeed = Clamp(rotationSpeed, -1.0f, 1.0f);
    // A setting of 0.5 gives 1 + 0.5 * 499 = 250.5.
    return Sign(rotationSpeed) * Lerp(SPEED_MIN, SPEED_MAX, std::abs(rotationSpeed));
}

void Spiral::OnFrame() {
    if (!activeRotate) return;
    if (waitLittle > 0) {
        waitLittle -= Time::Delta();
    } else {
        Object().Rotate(RotationZ(currentRotSpeed * Time::Delta()));
    }
}

VARNEL_REGISTER(Spiral);

}  // namespace Varnel::Game
