#pragma once

#include "platform/scene/component.h"

namespace Varnel::Game {

/// Asks the camera's shakers for a shake each time its object becomes active. Frequencies are swings per second, and
/// each `suppress` factor is applied once per physics step.
class ActivShake : public Component {
public:
    struct RotateShake {
        static void Describe(Type<RotateShake>& type);

        bool isUsed = false;
        /// A share of 180 degrees.
        float amplitude = 0.1f;
        int frequency = 7;
        float suppressAmplitude = 0.965f;
    };

    /// Camera sizes. A zoom swings about the middle of the two.
    struct ZoomRange {
        static void Describe(Type<ZoomRange>& type);

        float min = 0.6f;
        float max = 8;
    };

    struct ZoomShake {
        static void Describe(Type<ZoomShake>& type);

        bool isUsed = false;
        /// A share of the range.
        float amplitude = 0.5f;
        int frequency = 7;
        float suppressAmplitude = 0.965f;
        ZoomRange range;
    };

    static void Describe(Type<ActivShake>& type);

    /// Seconds.
    float time = 1;
    /// World units.
    float amplitude = 0.5f;
    int frequency = 12;
    bool lockX = false;
    bool lockY = false;
    float suppressAmplitude = 0.965f;
    float suppressMove = 0.989f;
    /// A higher one replaces the running shake, an equal one prolongs it.
    int priority = 0;
    RotateShake rotate;
    ZoomShake zoom;

private:
    void OnEnable() override;

    Ref<SceneObject> camIn;
};

}  // namespace Varnel::Game
