#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace Varnel {

/// Plays the clips of a controller from data/animators/, going from state to state as its booleans say.
/// Activation restarts it at the default state. While inactive it answers false and ignores writes;
/// while disabled it stands still.
class Animator : public Component {
public:
    /// Settings: controller (as in "ui/panel"), speed, unscaledTime. Readable: state.
    /// Operations: Play(state), SetTrue(parameter), SetFalse(parameter).
    static void Describe(Type<Animator>& type);

    bool GetBool(std::string_view parameter) const;
    /// The state changes at the animator's next update, never inside this call.
    void SetBool(std::string_view parameter, bool value);
    std::vector<std::string> BoolNames() const;
    bool IsInState(std::string_view state) const;
    void Play(const std::string& state);

    /// For Component::OnCheck: reports the parameters and states that the controller lacks.
    void Expect(Checker& checker, std::initializer_list<std::string_view> parameters,
                std::initializer_list<std::string_view> states = {}) const;
};

/// Plays one plain clip from data/animators/.
class Animation : public Component {
public:
    /// Settings: clip, speed, playAutomatically (true: from the start at each enabling). Operations: Play, Stop.
    static void Describe(Type<Animation>& type);

    bool PlaysAutomatically() const;
    bool IsPlaying() const;
    /// Starts the clip unless it is playing.
    void Play();
    void Stop();
    /// The clip's length in seconds.
    float Length() const;
};

}  // namespace Varnel
