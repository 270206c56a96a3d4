#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animated.h"

namespace Varnel {

/// Plays the clips of a controller from data/animators/, going from state to state as its booleans say.
/// Activation restarts it at the default state. While inactive it answers false and ignores writes;
/// while disabled it stands still.
class Animator : public Animated {
public:
    /// Settings: controller (as in "ui/panel"), speed, unscaledTime. Readable: state.
    /// Operations: Play(state), SetTrue(parameter), SetFalse(parameter).
    static void Describe(Type<Animator>& type);

    bool GetBool(std::string_view parameter) const;
    /// The state changes at the animator's next update, never inside this call.
    void SetBool(std::string_view parameter, bool value);
    std::vector<std::string> BoolNames() const;
    bool IsInState(std::string_view state) const;
    /// Empty while inactive.
    std::string StateName() const;
    /// Starts that state afresh at the next update.
    void Play(const std::string& state);
    void SetTrue(const std::string& parameter) { SetBool(parameter, true); }
    void SetFalse(const std::string& parameter) { SetBool(parameter, false); }

    /// For Component::OnCheck: reports the parameters and states that the controller lacks.
    void Expect(Checker& checker, std::initializer_list<std::string_view> parameters,
                std::initializer_list<std::string_view> states = {}) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool IsUsable() const { return Played() && Object().IsActive(); }
    bool HasStarted() const { return activation == Object().ActivationCount(); }
    size_t CurrentState() const;
    bool ValueOf(size_t parameter) const;
    /// The index of the current state's first transition that is open.
    std::optional<size_t> FindWayOut(bool isAtEnd) const;
    void Enter(size_t state, float fadeTime = 0);
    void ReportUnknown(std::string_view what, std::string_view name);

    size_t current = 0;
    /// The activation of the object that `current` belongs to.
    std::optional<uint32_t> activation;
    std::optional<size_t> requested;
    /// By parameter; one that was never written has its initial value.
    std::vector<std::optional<bool>> written;
    std::set<std::string> reported;
};

/// Plays one plain clip from data/animators/.
class Animation : public Animated {
public:
    /// Settings: clip, speed, playAutomatically (true: from the start at each enabling). Operations: Play, Stop.
    static void Describe(Type<Animation>& type);

    bool PlaysAutomatically() const { return playAutomatically; }
    bool IsPlaying() const { return isPlaying; }
    /// Starts the clip unless it is playing.
    void Play();
    /// Leaves the pose as it is.
    void Stop();
    /// The clip's length in seconds.
    float Length() const;

    void OnCheck(Checker& checker) const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool playAutomatically = true;
    bool isPlaying = false;
};

}  // namespace Varnel
