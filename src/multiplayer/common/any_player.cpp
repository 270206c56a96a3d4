/*
 * Answers each question by putting it to the joypad's set and then to the keyboard sets, until one
 * says yes. Sets that are absent are passed over, and without an InputControl the answer is no.
 */
#include "multiplayer/common/any_player.h"

#include <algorithm>
#include <functional>

#include "input/bindings/input_control.h"

namespace Varnel::Game {

namespace AnyPlayer {
namespace {

template <class Query>
bool AnySet(Query query) {
    const Ref<InputControl> input = InputControl::instance();
    const auto holds = [&](Ref<PropertyControl> set) { return set && std::invoke(query, *set); };
    return input && (holds(input->joypad()) || std::ranges::any_of(input->keyboardAll(), holds));
}

}  // namespace

// Left and right can both be true at once, when two players hold opposite directions.
bool IsLeft() {
    return AnySet([](const PropertyControl& set) { return set.HorizontalDirection().x < 0; });
}
bool IsRight() {
    return AnySet([](const PropertyControl& set) { return set.HorizontalDirection().x > 0; });
}
bool IsUp() { return AnySet(&PropertyControl::IsUp); }
bool IsDown() { return AnySet(&PropertyControl::IsDown); }
bool IsJump() { return AnySet(&PropertyControl::IsJump); }
bool IsBack() { return AnySet(&PropertyControl::IsBack); }

}  // namespace AnyPlayer

}  // namespace Varnel::Game
