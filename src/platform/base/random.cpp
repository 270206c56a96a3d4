/*
 * Draws pseudo-random numbers by stepping a 64-bit counter and scrambling a copy of it; the draws
 * in Random share the current RandomSource's generator, so each one shifts those that follow.
 */
#include "platform/base/random.h"

namespace Varnel {

// The step is odd, so the state passes through every 64-bit value before it repeats.
uint32_t Generator::Next() {
    state += 0x9E3779B97F4A7C15u;
    uint64_t mixed = (state ^ state >> 32) * 0xD6E8FEB86659FD93u;
    mixed = (mixed ^ mixed >> 32) * 0xD6E8FEB86659FD93u;
    return static_cast<uint32_t>(mixed >> 32);
}

float Generator::Value() {
    // A float holds 24-bit integers exactly, so both 0 and 1 can come out.
    constexpr uint32_t LARGEST = (1u << 24) - 1;
    return static_cast<float>(Next() & LARGEST) / LARGEST;
}

void Random::Seed(uint32_t seed) { RandomSource::Current().generator = Generator(seed); }
uint32_t Random::ClockTicks() { return RandomSource::Current().clockTicks(); }
float Random::Value() { return RandomSource::Current().generator.Value(); }
float Random::Range(float min, float max) { return RandomSource::Current().generator.Range(min, max); }

int Random::Range(int min, int end) {
    if (end <= min) return min;
    // The span needs 64 bits: from -2000000000 to 2000000000 it is 4000000000, beyond an int.
    return static_cast<int>(min + RandomSource::Current().generator.Next() % (int64_t{end} - min));
}

Quat Random::Rotation() {
    // Two circles whose squared radii add up to 1 cover the sphere of rotations evenly.
    const float share = Value();
    const float first = 2 * PI * Value(), second = 2 * PI * Value();
    const float a = std::sqrt(share), b = std::sqrt(1 - share);
    return {a * std::cos(first), a * std::sin(first), b * std::cos(second), b * std::sin(second)};
}

}  // namespace Varnel
