#pragma once

#include "platform/audio/audio_source.h"

namespace Varnel::Game {

/// Gives a control's events their sounds. These follow the effect volume, are heard in the pause, and
/// outlast the control and its scene.
class InterfaceSound : public Component {
public:
    static void Describe(Type<InterfaceSound>& type);

    /// Only a frame's first sound plays, so a click is not muddied by the change of selection that it causes.
    void PlaySound(Sound sound);
    /// For a change of value. Silent while the control is locked, as it is when a closed screen fills in its values.
    void PlayFeedback(Sound sound);
};

}  // namespace Varnel::Game
