/*
 * Runs a state as a routine made by calling a method on the owner, and advances it in Step. A
 * request waits in newState until TakeOverRequest makes it current and creates its routine, so the
 * two change together. Markers and slots outlast a change of state, but not a Restart.
 */
#include "core/state/states.h"

#include "platform/base/time.h"

namespace Varnel::Game {
namespace {

constexpr float PAUSED_BELOW_TIME_SCALE = 0.005f;

}  // namespace

void States::Restart(StateMethod first) {
    CleanMarker();
    CleanStorage();
    newState = first;
    TakeOverRequest();
}

void States::SetState(StateMethod state) {
    newState = state;
    if (!currentState) TakeOverRequest();
}

void States::Step() {
    if (!currentState || (isTimeScale && Time::Scale() < PAUSED_BELOW_TIME_SCALE)) return;
    // A body that calls Restart has already entered its new state. Without this count, the
    // takeover below would find newState empty and leave the machine idle.
    const unsigned entry = entries;
    const bool isKept = enumState.Advance().value_or(false);
    if (!isKept && entry == entries) TakeOverRequest();
}

void States::TakeOverRequest() {
    ++entries;
    // The exchange empties the request, so a state that ends without asking for another leaves the
    // machine idle.
    currentState = std::exchange(newState, nullptr);
    enumState = currentState ? (owner->*currentState.method)() : State();
}

bool States::operator==(const States& other) const {
    return currentState == other.currentState && (!currentState || owner == other.owner);
}

std::string_view States::CurrentName() const { return currentState ? enumState.Name() : "null"; }

std::string States::ToString() const { return "[States] current state: (" + std::string(CurrentName()) + ")"; }

void States::SetMarkerBool(std::string_view key, bool val) { markerBool[std::string(key)] = val; }

bool States::GetMarkerBool(std::string_view key) const {
    const auto marker = markerBool.find(key);
    return marker != markerBool.end() && marker->second;
}

// The entry stays but turns false, so a second read answers false.
bool States::GetMarkerBoolAndClean(std::string_view key) {
    const auto marker = markerBool.find(key);
    return marker != markerBool.end() && std::exchange(marker->second, false);
}

void States::CleanUnitInStorage(std::string_view key) {
    if (const auto slot = storage.find(key); slot != storage.end()) storage.erase(slot);
}

}  // namespace Varnel::Game
