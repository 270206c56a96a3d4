/*
 * Runs a state machine over a controller's clips. Outside calls leave their wishes in `written`
 * and `requested`, and Update turns them into at most one Enter before it advances the clip.
 * `activation` ties the current state to one activation of the object: while the counts differ,
 * the machine has not started and the default state stands in for the current one.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <utility>

#include "platform/animation/clip_player.h"
#include "platform/scene/checker.h"

namespace Varnel {

VARNEL_REGISTER(Animator);

void Animator::Describe(Type<Animator>& type) {
    type.Base<Animated>()
        .Setting("controller", &Animator::file)
        .Readable("state", &Animator::StateName)
        .Operation("Play", &Animator::Play)
        .Operation("SetTrue", &Animator::SetTrue)
        .Operation("SetFalse", &Animator::SetFalse);
}

bool Animator::GetBool(std::string_view parameter) const {
    if (!IsUsable()) return false;
    const auto index = Played()->FindParameter(parameter);
    return index && ValueOf(*index);
}

void Animator::SetBool(std::string_view parameter, bool value) {
    if (!IsUsable()) return;
    const auto index = Played()->FindParameter(parameter);
    if (!index) return ReportUnknown("boolean", parameter);
    // The first write sizes the list: with three booleans, writing the second leaves the other two
    // at their initial values. Deactivation does not clear what was written.
    written.resize(Played()->parameters.size());
    written[*index] = value;
}

std::vector<std::string> Animator::BoolNames() const {
    std::vector<std::string> names;
    if (!Played()) return names;
    for (const Controller::Parameter& parameter : Played()->parameters) names.push_back(parameter.name);
    return names;
}

bool Animator::IsInState(std::string_view state) const {
    return IsUsable() && Played()->states[CurrentState()].name == state;
}

std::string Animator::StateName() const { return IsUsable() ? Played()->states[CurrentState()].name : std::string(); }

void Animator::Play(const std::string& state) {
    if (!IsUsable()) return;
    const auto index = Played()->FindState(state);
    if (!index) return ReportUnknown("state", state);
    requested = index;
}

void Animator::Expect(Checker& checker, std::initializer_list<std::string_view> parameters,
                      std::initializer_list<std::string_view> states) const {
    const Controller* controller = Played();
    if (!controller) return;  // The animator's own check reports that.
    for (std::string_view name : parameters) {
        if (controller->FindParameter(name)) continue;
        checker.Fail(*this, fmt::format("the animator '{}' has no boolean '{}'", controller->name, name));
    }
    for (std::string_view name : states) {
        if (controller->FindState(name)) continue;
        checker.Fail(*this, fmt::format("the animator '{}' has no state '{}'", controller->name, name));
    }
}

void Animator::OnEnable() {
    Animated::OnEnable();
    // Enabling the component again within the same activation keeps the state, and the clip goes
    // on where it stood.
    if (Played() && !HasStarted()) Enter(Played()->defaultState);
}

void Animator::OnDisable() {
    Animated::OnDisable();
    // With the object still active, just the component was disabled, so request and clip are kept
    // for its return.
    if (Object().IsActive()) return;
    requested.reset();
    StopPlayer();
}

void Animator::Update() {
    if (!HasStarted()) return;
    // One change a frame at most, so that code which polls sees every state.
    if (requested) {
        // Emptied before Enter, whose writes may run code that calls Play; that new request then
        // waits for the next frame.
        Enter(*std::exchange(requested, std::nullopt));
    } else if (const auto way = FindWayOut(Player().IsAtEnd())) {
        const Controller::Transition& transition = Played()->states[current].transitions[*way];
        Enter(transition.target, transition.fadeTime);
    }
    // While a way out is open at the end, a loop has to halt there: if it wrapped, IsAtEnd would
    // not become true and a transition that waits for the end would not be taken.
    if (IsRunning()) Player().Advance(DeltaTime(), /*mayWrap=*/!FindWayOut(/*isAtEnd=*/true));
}

size_t Animator::CurrentState() const { return HasStarted() ? current : Played()->defaultState; }

bool Animator::ValueOf(size_t parameter) const {
    const bool initial = Played()->parameters[parameter].initial;
    return written.empty() ? initial : written[parameter].value_or(initial);
}

std::optional<size_t> Animator::FindWayOut(bool isAtEnd) const {
    const auto holds = [this](const Controller::Condition& test) { return ValueOf(test.parameter) == test.expected; };
    const auto& transitions = Played()->states[CurrentState()].transitions;
    // The order of the list is the priority. A transition without conditions counts as fulfilled,
    // since all_of holds for an empty range.
    for (size_t i = 0; i < transitions.size(); ++i) {
        if ((isAtEnd || !transitions[i].waitsForEnd) && std::ranges::all_of(transitions[i].conditions, holds)) return i;
    }
    return std::nullopt;
}

void Animator::Enter(size_t state, float fadeTime) {
    // State and activation are set before Start, so that code run by its writes already sees the
    // new state.
    current = state;
    activation = Object().ActivationCount();
    Player().Start(Played()->states[state].clip, fadeTime);
}

void Animator::ReportUnknown(std::string_view what, std::string_view name) {
    // The set holds the messages logged so far, so a wrong name used in every frame is logged once
    // per animator.
    const auto [problem, isNew] =
        reported.insert(fmt::format("the animator '{}' has no {} '{}'", Played()->name, what, name));
    if (isNew) Log::Warning("{}: {}", Object().Path(), *problem);
}

}  // namespace Varnel
