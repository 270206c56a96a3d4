#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/base/ref.h"
#include "platform/scene/routine.h"

namespace Varnel::Game {

/// A state machine whose states are methods of its owner. A state keeps itself by yielding true, and hands over by
/// calling SetState and then ending or yielding false. The owner steps the machine once a frame or physics step.
class States {
public:
    /// A state of the owner, as in `&Gate::StIdle`, or none.
    class StateMethod {
    public:
        StateMethod(std::nullptr_t = nullptr) {}
        template <class Owner>
        StateMethod(State (Owner::*state)()) : method(static_cast<State (Tracked::*)()>(state)) {}

        explicit operator bool() const { return method != nullptr; }
        bool operator==(const StateMethod&) const = default;

    private:
        friend class States;

        State (Tracked::*method)() = nullptr;
    };

    /// An idle machine. With `followsTimeScale` it stands still while the game is paused.
    explicit States(Tracked* stateOwner, bool followsTimeScale = true)
        : owner(stateOwner), isTimeScale(followsTimeScale) {}

    /// Makes the machine as new, without markers or slots, and in the state `first`. A running state may call it.
    void Restart(StateMethod first);
    /// An idle machine enters the state at once, a running one when its state ends; the last request wins.
    /// Either way the new state's body first runs at the next step.
    void SetState(StateMethod state);
    void Step();

    bool isCurrentStateActive() const { return static_cast<bool>(currentState); }
    bool operator==(StateMethod state) const { return state && state == currentState; }
    bool operator==(const States& other) const;
    /// As in "StIdle"; "null" while idle.
    std::string_view CurrentName() const;
    std::string ToString() const;
    /// Lets a machine be a component's Readable.
    friend std::string ToText(const States& states) { return std::string(states.CurrentName()); }

    // Markers and slots carry requests from outside into the running state. An absent one reads as false or empty.

    void SetMarkerBool(std::string_view key, bool val);
    bool GetMarkerBool(std::string_view key) const;
    bool GetMarkerBoolAndClean(std::string_view key);
    void CleanUnitMarker(std::string_view key) { SetMarkerBool(key, false); }
    void CleanMarker() { markerBool.clear(); }

    void SetStorage(std::string_view key, std::any obj) { storage[std::string(key)] = std::move(obj); }
    template <class T>
    std::optional<T> GetStorage(std::string_view key) const {
        const auto slot = storage.find(key);
        return slot == storage.end() ? std::nullopt : std::optional(std::any_cast<T>(slot->second));
    }
    template <class T>
    std::optional<T> GetStorageAndClean(std::string_view key) {
        std::optional<T> taken = GetStorage<T>(key);
        CleanUnitInStorage(key);
        return taken;
    }
    void CleanUnitInStorage(std::string_view key);
    void CleanStorage() { storage.clear(); }

private:
    void TakeOverRequest();

    Tracked* owner;
    bool isTimeScale;
    State enumState;
    StateMethod currentState;
    StateMethod newState;
    /// Counts the entries into states, so that a step can tell when its state has been replaced under it.
    unsigned entries = 0;
    std::map<std::string, bool, std::less<>> markerBool;
    std::map<std::string, std::any, std::less<>> storage;
};

}  // namespace Varnel::Game
