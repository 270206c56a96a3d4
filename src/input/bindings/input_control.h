#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/loading/confirm_press.h"
#include "core/state/singleton.h"
#include "input/bindings/multi_player_control.h"
#include "input/bindings/property_controls.h"

namespace Varnel::Game {

/// Keeps the player's bindings for the whole run. The ControlPadManager must be on the same object.
class InputControl : public SingleDontDestroy<InputControl>, public IConfirmPress {
public:
    /// The key of the stored document, and the path of the packaged one that holds the default bindings.
    static constexpr std::string_view DATA_MAP = "/Data/controls.xml";

    static void Describe(Type<InputControl>& type);

    /// The set that answers for all pads. Like the keyboard sets it may be none, and lasts for the run.
    Ref<PropertyControl> joypad() const { return property.joypad; }
    Ref<PropertyControl> keyboardFirst() const { return property.keyboardFirst; }
    const ControlList& keyboardAll() const { return property.keyboardAll; }
    int keyboardsCount() const { return property.keyboardsCount; }
    Ref<PropertyControl> Keyboard(int index) const { return property.GetKeyboard(index); }
    ControllerHandling& controlHandling() const { return *pads; }

    /// A new control for the device that joins in this frame (a pad's A, or else a keyboard set's jump), or none.
    std::shared_ptr<MultiPlayerControl> actionPressed() const;

    bool IsJumpPressDown() const override;

    void SaveProperty();

    /// The default bindings, not initialised. Logs and answers none when they cannot be read.
    static std::optional<PropertyControls> ReadPackaged();

    // Whether any set of the list holds the action.
    static bool IsKeyUp(const ControlList& sets);
    static bool IsKeyDown(const ControlList& sets);
    static bool IsKeyLeft(const ControlList& sets);
    static bool IsKeyRight(const ControlList& sets);
    static bool IsKeyJump(const ControlList& sets);
    static bool isKeyBack(const ControlList& sets);

private:
    void OnCreate() override;
    void LoadProperty();

    PropertyControls property;
    std::unique_ptr<ControllerHandling> pads;
};

}  // namespace Varnel::Game
