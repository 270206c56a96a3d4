#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "input/pads/control_base.h"
#include "platform/base/event.h"

namespace Varnel::Game {

class ControlPadManager;
class InputControl;
class MultiPlayerControl;

/// What a binding set asks of its pads. A letter is "A", "B", "X" or "Y"; any other text is never held.
class IControllerHandling {
public:
    /// -1, 0 or 1.
    virtual float JoyHorizontal() const = 0;
    virtual bool JoyUp() const = 0;
    virtual bool JoyDown() const = 0;
    virtual bool IsButton(std::string_view letter) const = 0;
    /// Went down in this frame.
    virtual bool IsButtonPress(std::string_view letter) const = 0;

protected:
    ~IControllerHandling() = default;
};

/// Answers for all connected pads at once.
class ControllerHandling final : public Tracked, public IControllerHandling {
public:
    /// Knows the pads that `poller` announces from now on.
    explicit ControllerHandling(ControlPadManager* poller);

    /// The first pad that points sideways decides.
    float JoyHorizontal() const override;
    bool JoyUp() const override;
    bool JoyDown() const override;
    bool IsButton(std::string_view letter) const override;
    bool IsButtonPress(std::string_view letter) const override;
    /// Was released in this frame.
    bool IsButtonUp(std::string_view letter) const;
    /// Start went down in this frame.
    bool JoyStartPress() const;
    /// The Back button is held.
    bool JoyBack() const;
    /// Any of the four letters is held.
    bool IsSomeButton() const;

    /// A control for the first pad whose A went down in this frame; none without such a pad, or without a pad set.
    std::shared_ptr<MultiPlayerControl> GetMultiplayer(const InputControl& input);

    static bool GetButttonType(const ControlBase& pad, std::string_view letter);
    static bool GetButttonPressType(const ControlBase& pad, std::string_view letter);
    static bool GetButttonUpType(const ControlBase& pad, std::string_view letter);

    Event<ControlBase&> evtAddControl;
    Event<ControlBase&> evtRemoveControl;

private:
    void EvtAddNewControl(ControlBase& pad);
    void EvtRemoveControl(ControlBase& pad);

    template <class Test>
    bool AnyPad(Test test) const;

    /// In the order of their announcement.
    std::vector<Ref<ControlBase>> controls;
};

/// Answers for the one pad of a player, and with nothing while that pad is gone.
class ControllerHandlingMulti final : public IControllerHandling {
public:
    explicit ControllerHandlingMulti(Ref<ControlBase> pad) : control(pad) {}

    float JoyHorizontal() const override;
    bool JoyUp() const override;
    bool JoyDown() const override;
    bool IsButton(std::string_view letter) const override;
    bool IsButtonPress(std::string_view letter) const override;

    Ref<ControlBase> control;
};

}  // namespace Varnel::Game
