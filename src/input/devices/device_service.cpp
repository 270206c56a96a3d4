/*
 * Keeps the list of usable input devices and lends them out. Creation reads the description into
 * pad types and builds the keyboard, the first frame announces the keyboard, and from then on a
 * periodic refresh matches the platform's pad names against those types. Each frame then reports a
 * press from the list. Claims run beside this as routines that poll the same list until a free
 * device has the wanted button held.
 */
#include "input/devices/device_service.h"

#include <algorithm>
#include <utility>

#include "input/devices/control_pad.h"

namespace Varnel::Controllers {

// The game's own input service has the plain name.
using ControllersInputControl = InputControl;
VARNEL_REGISTER(ControllersInputControl);

namespace {

constexpr std::string_view DEFAULT = "default";
constexpr float CLAIM_POLL_SECONDS = 0.05f;

// The order settles which press is reported when several buttons are held: with start and a both
// down, `each` yields a. The d-pad has no row, so a wish for one of its directions yields `any`.
constexpr std::pair<ButtonPress, IControl::Button> PRESS_ORDER[] = {
    {ButtonPress::a, IControl::Button::a},         {ButtonPress::b, IControl::Button::b},
    {ButtonPress::x, IControl::Button::x},         {ButtonPress::y, IControl::Button::y},
    {ButtonPress::start, IControl::Button::start}, {ButtonPress::left, IControl::Button::left},
    {ButtonPress::right, IControl::Button::right},
};

bool Contains(std::string_view text, std::string_view fragment) { return text.find(fragment) != text.npos; }

bool IsDefault(const Xml::DeviceType& type) {
    return std::ranges::any_of(type.id, [](const std::string& id) { return Contains(id, DEFAULT); });
}

}  // namespace

void InputControl::Describe(Type<InputControl>& type) {
    type.Setting("padsDef", &InputControl::padsDef)
        .Setting("onNewControl", &InputControl::onNewControl)
        .Setting("onRemoveControl", &InputControl::onRemoveControl)
        .Setting("onButtonPressControl", &InputControl::onButtonPressControl)
        .Readable("connected", &InputControl::connected);
}

void InputControl::GetControl(Ref<SceneObject> customer, OnClaimed evt, ButtonPress waitForButton) {
    if (evt) Start(WaitForControl(customer, std::move(evt), waitForButton));
}

// Finds the device by address, so one that has already left the list is not touched.
void InputControl::ReturnControl(const IControl& device) {
    for (const InputConnected& entry : connected) {
        if (entry.control.get() == &device) entry.control->SetCustomer(nullptr);
    }
}

ButtonPress InputControl::Pressed(const IControl& device, ButtonPress wish) {
    for (const auto& [press, button] : PRESS_ORDER) {
        if ((wish == ButtonPress::each || wish == press) && device.isButton(button)) return press;
    }
    return ButtonPress::any;
}

// Stops at the first device with a match, so at most one device is reported per call. Pads come
// before the keyboard in the list and therefore win over it.
Ref<IControl> InputControl::CheckAllControllsPressed(ButtonPress waitForButton) {
    for (const InputConnected& entry : connected) {
        const ButtonPress pressed = Pressed(*entry.control, waitForButton);
        if (pressed == ButtonPress::any) continue;
        const Ref<IControl> device = entry.control.get();
        onButtonPressControl.Raise(*this, device, pressed);
        return device;
    }
    return nullptr;
}

void InputControl::OnCreate() {
    SingleDontDestroy::OnCreate();
    // The base may have destroyed this object during its own OnCreate, and then there is nothing
    // to load.
    if (!IsDestroyed()) LoadControls();
}

// Keeping the entry lets each refresh add the keyboard again without announcing it anew.
void InputControl::OnFirstFrame() { keyboardControl = AddControl(cKeyboard, "keyboard"); }

void InputControl::OnFrame() {
    if (refresh.IsDue()) UpdateControls();
    cKeyboard->Aim();
    CheckAllControllsPressed(ButtonPress::each);
}

void InputControl::LoadControls() {
    Xml::Devices devices;
    try {
        devices = ReadDocument<Xml::Devices>(padsDef.Text(), padsDef.Name());
    } catch (const DataError& error) {
        Log::Error("{}: the device description cannot be read: {}", Object().Path(), error.what());
    }
    // Runs even after a failed read, with no devices: OnFrame needs the keyboard object, which
    // then uses its built-in keys.
    TakeAllDefControls(devices);
}

void InputControl::TakeAllDefControls(const Xml::Devices& devices) {
    cKeyboard = std::make_shared<ControlKeyboard>(devices.keyboard);
    for (const Xml::Pad& pad : devices.pads) {
        std::vector<Xml::DeviceType> types = pad.types;
        // A type without a system is dropped too, as an empty Type differs from `all`.
        std::erase_if(types, [](const Xml::DeviceType& type) { return type.Type != Xml::DeviceType::Types::all; });
        if (!types.empty() && IsDefault(types.front())) {
            // Only the first type is kept from such a pad, and a later default pad replaces an
            // earlier one.
            defaultControl = types.front();
        } else {
            allDefControls.insert(allDefControls.end(), types.begin(), types.end());
        }
    }
}

void InputControl::UpdateControls() {
    std::vector<InputConnected> present;
    int number = 0;
    for (const std::string& name : Input::PadNames()) {
        // Empty names still count, because the number is the pad's place in the platform's list:
        // for an empty name followed by "Pad", the pad is number 2.
        ++number;
        if (name.empty()) continue;
        // Reusing the entry keeps the device object and its customer across refreshes. A pad that
        // turns up under another number counts as a new device.
        const auto known = std::ranges::find_if(connected, [&](const InputConnected& entry) {
            return Contains(entry.name, name) && entry.control->id() == number;
        });
        if (known != connected.end()) {
            present.push_back(*known);
        } else if (auto device = TakeControl(FindDevControl(name), number)) {
            present.push_back(AddControl(std::move(device), name));
        }
    }
    present.push_back(keyboardControl);

    // Must come before the assignment below: the old list still owns the departed devices, so the
    // listeners receive a living object.
    for (const InputConnected& entry : connected) {
        const bool hasLeft = std::ranges::count(present, entry.control, &InputConnected::control) == 0;
        if (hasLeft) onRemoveControl.Raise(*this, Ref<IControl>(entry.control.get()));
    }
    connected = std::move(present);
}

// The first match in document order wins, so a specific id must precede a broader one: "Wireless
// Pad" is served by "Pad" if that stands earlier. The pointer leads into the stored types, which
// therefore must not be changed after loading.
const Xml::DeviceType* InputControl::FindDevControl(std::string_view name) const {
    for (const Xml::DeviceType& type : allDefControls) {
        if (std::ranges::any_of(type.id, [name](const std::string& id) { return Contains(name, id); })) return &type;
    }
    return defaultControl ? &*defaultControl : nullptr;
}

std::shared_ptr<IControl> InputControl::TakeControl(const Xml::DeviceType* type, int number) {
    if (!type) return nullptr;
    try {
        return std::make_shared<ControlPad>(*type, number);
    } catch (const DataError& error) {
        // A faulty type is tried again at every refresh, so the set limits the log to one message
        // per type.
        const bool isNews = faultyTypes.insert(type).second;
        if (isNews) Log::Error("{}: the type for pad {} is faulty: {}", padsDef.Name(), number, error.what());
        return nullptr;
    }
}

InputConnected InputControl::AddControl(std::shared_ptr<IControl> control, const std::string& name) {
    // Raised before the move below, which empties `control`. The device is not yet in the
    // connected list at this point.
    onNewControl.Raise(*this, Ref<IControl>(control.get()));
    return {name, std::move(control)};
}

// The parameters are taken by value because the routine outlives the call that started it. Every
// poll scans the current list, so a device that connects during the wait can be claimed as well.
Routine InputControl::WaitForControl(Ref<SceneObject> customer, OnClaimed evt, ButtonPress waitForButton) {
    for (;;) {
        for (const InputConnected& entry : connected) {
            IControl& device = *entry.control;
            if (device.customer() || Pressed(device, waitForButton) == ButtonPress::any) continue;
            // The device is marked as taken before `evt` runs, so the callback already finds its
            // customer set.
            device.SetCustomer(customer);
            evt(device);
            co_return;
        }
        co_await Wait(CLAIM_POLL_SECONDS);
    }
}

}  // namespace Varnel::Controllers
