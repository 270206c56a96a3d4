#pragma once

#include <functional>
#include <memory>
#include <set>

#include "core/state/singleton.h"
#include "input/devices/control_keyboard.h"
#include "input/recurring.h"
#include "platform/scene/bound_event.h"
#include "platform/storage/text_asset.h"

namespace Varnel::Controllers {

struct InputConnected {
    /// A pad's name as the platform reports it, or "keyboard".
    std::string name;
    std::shared_ptr<IControl> control;
};

/// Lists the keyboard and the pads that its description knows, reports their presses, and lends them to customers.
/// Scenes name it ControllersInputControl.
class InputControl final : public Game::SingleDontDestroy<InputControl> {
public:
    using OnClaimed = std::function<void(IControl&)>;

    static void Describe(Type<InputControl>& type);

    /// Gives `customer` the first free device that holds the button, whenever that is, and then calls `evt`.
    void GetControl(Ref<SceneObject> customer, OnClaimed evt, ButtonPress waitForButton);
    void ReturnControl(const IControl& device);

    /// The first button held that the wish accepts, or `any`. The d-pad never counts.
    static ButtonPress Pressed(const IControl& device, ButtonPress wish);
    /// Reports the first device that holds such a button, and answers it.
    Ref<IControl> CheckAllControllsPressed(ButtonPress waitForButton);

    /// As of the last refresh: the pads in their order, then the keyboard.
    const std::vector<InputConnected>& Connected() const { return connected; }

private:
    static constexpr float REFRESH_REPEAT_TIME = 0.5f;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void LoadControls();
    void TakeAllDefControls(const Xml::Devices& devices);
    void UpdateControls();
    const Xml::DeviceType* FindDevControl(std::string_view name) const;
    /// None without a type, or for a faulty one.
    std::shared_ptr<IControl> TakeControl(const Xml::DeviceType* type, int number);
    InputConnected AddControl(std::shared_ptr<IControl> control, const std::string& name);
    Routine WaitForControl(Ref<SceneObject> customer, OnClaimed evt, ButtonPress waitForButton);

    TextAsset padsDef;
    /// Each is given the device as a Ref<IControl>; the last also the ButtonPress, in every frame that it is held.
    BoundEvent onNewControl, onRemoveControl, onButtonPressControl;

    std::vector<Xml::DeviceType> allDefControls;
    std::optional<Xml::DeviceType> defaultControl;
    std::set<const Xml::DeviceType*> faultyTypes;
    std::shared_ptr<ControlKeyboard> cKeyboard;
    InputConnected keyboardControl;
    std::vector<InputConnected> connected;
    Game::Recurring refresh{REFRESH_REPEAT_TIME};
};

}  // namespace Varnel::Controllers
