#pragma once

#include <cstdint>
#include <functional>

#include "platform/base/maths.h"
#include "platform/base/service.h"

namespace Varnel {

/// The game's one generator.
namespace Random {

void Seed(uint32_t seed);
/// The low bits of the wall clock in units of 100 ns, for seeding. A scripted run supplies a repeatable stand-in.
uint32_t ClockTicks();
/// Uniform from 0 to 1, both included.
float Value();
float Range(float min, float max);
/// Uniform from `min` up to, but not including, `end`.
int Range(int min, int end);
Quat Rotation();

}  // namespace Random

/// A small generator that gives the same values everywhere. Effects that must not disturb the game keep their own.
class Generator {
public:
    explicit Generator(uint64_t seed = 0) : state(seed) {}

    uint32_t Next();
    /// Uniform from 0 to 1, both included.
    float Value();
    float Range(float min, float max) { return min + (max - min) * Value(); }

private:
    uint64_t state;
};

struct RandomSource : Service<RandomSource> {
    explicit RandomSource(std::function<uint32_t()> ticks) : clockTicks(std::move(ticks)), generator(clockTicks()) {}

    std::function<uint32_t()> clockTicks;
    Generator generator;
};

}  // namespace Varnel
