#pragma once

#include <cstdint>

#include "platform/scene/routine.h"

namespace Varnel::Play {

/// Works keys, pads, mouse and touch at random for that many frames, plugging and pulling the pads as it goes.
/// Raises an error when an object ends up at a place that is not a number.
State Monkey(int frames, uint32_t seed);

}  // namespace Varnel::Play
