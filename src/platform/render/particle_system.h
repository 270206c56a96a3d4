#pragma once

#include "platform/render/renderer.h"

namespace Varnel {

/// Emits sprites that fly, turn, grow and fade. It starts afresh at each enabling, and its randomness is its own.
class ParticleSystem : public Renderer {
public:
    /// Settings ("a b" is a range to draw from): sprites (one is picked), burst, rate (per second), duration (0:
    /// endless), lifetime "a b", speed "a b", direction and spread (degrees), area (the box they start in), size "a b"
    /// (units), endScale, spin "a b", alignToMotion, gravityScale, drag, startColor, endColor, isWorldSpace,
    /// isEmitting.
    static void Describe(Type<ParticleSystem>& type);

    void SetEmitting(bool value);
    void Emit(int count);
    void Clear();
    int Count() const;
};

}  // namespace Varnel
