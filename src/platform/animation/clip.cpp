/*
 * Evaluates tracks at a moment and raises or checks clip events. NumbersAt takes the key found by
 * KeyAt and blends towards the next one with Ease. An event sends its message to the animated
 * object or, when the message is empty, raises its bound calls.
 */
#include "platform/animation/clip.h"

#include <algorithm>

#include "platform/scene/checker.h"

namespace Varnel {
namespace {

/// Carries Easing::back about a tenth beyond its goal.
constexpr float BACK_PULL = 1.7f;

/// Raises a DataError unless the object can take the message.
void RequireReceiver(const SceneObject& object, const std::string& message, std::span<const Argument> arguments) {
    bool isReceived = false;
    for (Component* component : object.GetAll<Component>()) {
        if (const auto operation = component->FindOperation(message)) {
            operation.info->CheckArguments(arguments, object);
            isReceived = true;
        }
    }
    if (!isReceived) throw DataError(fmt::format("no component answers '{}'", message));
}

}  // namespace

float Ease(Easing easing, float t) {
    const float rest = 1 - t;
    switch (easing) {
        case Easing::linear: return t;
        case Easing::smooth: return t * t * (3 - 2 * t);
        case Easing::in: return t * t;
        case Easing::out: return 1 - rest * rest;
        // At 0.5 this gives 1 - 0.25 * (0.5 - 0.85) = 1.0875, beyond the goal, and at 1 it is back
        // at 1.
        case Easing::back: return 1 - rest * rest * (rest - BACK_PULL * t);
        case Easing::step: return t < 1 ? 0 : 1;
    }
    return t;
}

size_t Track::KeyAt(float time) const {
    // Finds the first key later than the time and steps back one. With keys at 0, 0.5 and 1, a
    // time of 0.49995 already gives the key at 0.5; of keys at the same time the last wins.
    const auto ahead = std::ranges::upper_bound(keys, time + Clip::TIME_TOLERANCE, {}, &Key::time);
    return ahead == keys.begin() ? 0 : ahead - keys.begin() - 1;
}

KeyNumbers Track::NumbersAt(float time) const {
    const size_t index = KeyAt(time);
    const Key& from = keys[index];
    // Also covers a time before the first key or within the tolerance before `from`, where the
    // fraction would be negative. Past this line `to` is later than `from`, so the division is not
    // by 0.
    if (index + 1 == keys.size() || time <= from.time) return from.numbers;
    const Key& to = keys[index + 1];
    return from.numbers + (to.numbers - from.numbers) * Ease(to.easing, (time - from.time) / (to.time - from.time));
}

void ClipEvent::ListNeeds(const SceneObject& object, Needs& needs) const {
    if (message.empty()) {
        Varnel::ListNeeds(calls, object, needs);
        return;
    }
    if (!argument) return;
    const Argument own(*argument);
    for (Component* component : object.GetAll<Component>()) {
        // An argument that one component rejects must not keep the others from being asked.
        try {
            if (const auto operation = component->FindOperation(message))
                operation.info->ListNeeds({&own, 1}, object, needs);
        } catch (const DataError&) {
        }
    }
}

void ClipEvent::Raise(const Component& sender) const {
    if (message.empty()) {
        calls.Raise(sender);
    } else if (argument) {
        sender.Object().Send(message, *argument);
    } else {
        sender.Object().Send(message);
    }
}

void ClipEvent::Check(const Component& sender, Checker& checker) const {
    std::vector<Argument> arguments;
    if (argument) arguments.emplace_back(*argument);
    try {
        place.Blame([&] {
            if (message.empty()) {
                calls.Verify(sender.Object());
            } else {
                RequireReceiver(sender.Object(), message, arguments);
            }
        });
    } catch (const DataError& error) {
        checker.Fail(sender, error.what());
    }
}

}  // namespace Varnel
