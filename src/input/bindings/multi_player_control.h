#pragma once

#include <optional>

#include "input/bindings/property_control.h"
#include "input/pads/controller_handling.h"

namespace Varnel::Game {

/// One player's control in co-op and versus: a copy of a keyboard set, or of the pad set tied to one pad.
/// A pad player takes over whichever pad next appears in its slot.
class MultiPlayerControl final : public PropertyControl {
public:
    /// A keyboard player. Making any control clears `isLock`.
    MultiPlayerControl(const PropertyControl& set, int keyboardIndex);
    /// A pad player.
    MultiPlayerControl(const PropertyControl& set, ControlBase& pad, ControllerHandling& allPads);

    /// Both stand for the same device. False when either is none.
    static bool Compare(const MultiPlayerControl* first, const MultiPlayerControl* second);
    /// The control holds that very pad.
    static bool Compare(const MultiPlayerControl* control, const ControlBase* pad);

    /// Silences every player's control at once.
    static inline bool isLock = false;

    /// The pad's id, from 1, or the keyboard set's index, from 0.
    const int controlIndex;

private:
    const IControllerHandling* Pads() const override { return multiHandl ? &*multiHandl : nullptr; }
    bool IsSilenced() const override { return isLock; }

    void EventAddControl(ControlBase& pad);
    void EventRemoveControl(ControlBase& pad);

    std::optional<ControllerHandlingMulti> multiHandl;
};

}  // namespace Varnel::Game
