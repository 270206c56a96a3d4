#pragma once

#include <array>

#include "input/bindings/property_control.h"
#include "platform/ui/event_system.h"
#include "ui/menu/menu_manager.h"

namespace Varnel::Game {

/// Works the interface with the pad set and the first keyboard set: a direction moves the selection one step a press,
/// jump or Return submits, and back or Escape cancels.
class KeyboardInputMode : public InputModule {
public:
    static void Describe(Type<KeyboardInputMode>& type);

    bool IsSupported() const override;
    bool WantsToActivate() override;
    void Activate() override;
    void Deactivate() override;
    void Process() override;

private:
    void OnFirstFrame() override;

    bool IsHeld(MoveDirection direction) const;
    /// Held and not yet acted upon. Asking for a direction that is no longer held frees it for the next press.
    bool IsPushed(MoveDirection direction);
    /// Asks all four directions.
    bool IsAnyPushed();
    Vec2 RawMoveVector();
    bool InputSubmit() const;
    bool InputCancel() const;
    template <class Query>
    bool EitherSet(Query query) const;
    bool& Latch(MoveDirection direction) { return latches[static_cast<size_t>(direction)]; }

    bool AllowMoveEventProcessing(float time) { return IsAnyPushed() || nextAction < time; }
    bool SendMoveEventToSelectedObject();
    void SendSubmitEventToSelectedObject();

    bool allowActivationOnMobileDevice = false;
    float inputActionsPerSecond = 10;
    /// Optional: the menu frame that submit and cancel also drive.
    Ref<MenuManager> menuManager;

    Ref<PropertyControl> controlJoy;
    Ref<PropertyControl> controlKey;
    /// In unscaled time.
    float nextAction = 0;
    std::array<bool, static_cast<size_t>(MoveDirection::down) + 1> latches{};
};

}  // namespace Varnel::Game
