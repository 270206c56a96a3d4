/*
 * Lets the keyboard and mouse stand in for a pad. Buttons, triggers and d-pad read a key table,
 * while both sticks share one direction, which Aim renews.
 */
#include "input/devices/control_keyboard.h"

#include "platform/render/camera.h"

namespace Varnel::Controllers {

namespace {

// Serves only when no table is given: a given one replaces it whole, with no merging.
Xml::Keyboard BuiltInTable() {
    Xml::Keyboard table;
    table.buttons.b = Key::Space;
    table.buttons.left = Key::Mouse0;
    table.buttons.right = Key::Mouse1;
    table.dPad = {.left = Key::A, .right = Key::D, .up = Key::W};
    return table;
}

}  // namespace

ControlKeyboard::ControlKeyboard(const std::optional<Xml::Keyboard>& table)
    : keyboard(table.value_or(BuiltInTable())) {}

void ControlKeyboard::Aim() {
    if (!customer()) return;
    if (const auto camera = Camera::Main()) {
        const Vec3 mousePosition(camera->ScreenToWorld(Input::MousePosition()), 0);
        mouseDirection = Normalized(mousePosition - customer()->Position());
    }
}

void ControlKeyboard::SetCustomer(Ref<SceneObject> object) {
    IControl::SetCustomer(object);
    // A new customer must not start with the former one's aim. Returning the device leaves the aim
    // alone.
    if (object) mouseDirection = Vec2(0);
}

bool ControlKeyboard::Test(Button button, Phase phase) const {
    const auto& keys = keyboard.buttons;
    // Must follow the order of IControl::Button, where back comes before start.
    const Key byButton[] = {keys.a, keys.b, keys.x, keys.y, keys.left, keys.right, keys.back, keys.start};
    return TestKey(byButton[static_cast<size_t>(button)], phase);
}

}  // namespace Varnel::Controllers
