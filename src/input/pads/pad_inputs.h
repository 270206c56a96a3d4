#pragma once

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "platform/input/input.h"

/// The platform's names for the inputs of a pad, which is counted from 1.
namespace Varnel::Game::PadInputs {

inline constexpr float DEAD_ZONE_RAW = 0.35f;

inline std::string GetButtonName(int pad, int number) { return fmt::format("{} button {}", pad, number); }
/// The suffix is "th" after every number.
inline std::string GetAxis(int pad, int number) { return fmt::format("{} {}th axis", pad, number); }
inline std::string GetXAxis(int pad) { return fmt::format("{} X axis", pad); }
inline std::string GetYAxis(int pad) { return fmt::format("{} Y axis", pad); }

/// The axis times `direction`, or 0 inside the dead zone.
inline float ReadStick(std::string_view axis, float direction) {
    const float value = Input::Axis(axis) * direction;
    return std::abs(value) < DEAD_ZONE_RAW ? 0 : value;
}

}  // namespace Varnel::Game::PadInputs
