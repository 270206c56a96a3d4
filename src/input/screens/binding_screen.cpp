/*
 * Carries bindings between the binding sets and the slots that show them. A table ties each slot
 * name to the members of a set that hold its key and its letter, and a panel keeps the slots it
 * found along with the set it last read. Read fills the slots from the set; from then on the slots
 * are the working copy, which swaps change, until RewriteValues copies them back. Saving rewrites
 * this panel's set first and then stores through InputControl.
 */
#include "input/screens/binding_screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "input/bindings/input_control.h"

namespace Varnel::Game {

VARNEL_REGISTER(UIManagerInput);

/// Where a binding set keeps what a slot shows.
struct InputCanvas::Action {
    std::string_view slotName;
    PropertyKey::KeyType type;
    std::optional<Key> PropertyControl::*key;
    /// None for a direction, which pads cannot rebind.
    std::string PropertyControl::*letter = nullptr;
};

namespace {

using enum PropertyKey::KeyType;

// The order matters: where two slots show the same key, Showing picks the one listed earlier.
constexpr InputCanvas::Action ACTIONS[] = {
    {"Input_UP", up, &PropertyControl::KeyUp},
    {"Input_DOWN", down, &PropertyControl::KeyDown},
    {"Input_LEFT", left, &PropertyControl::KeyLeft},
    {"Input_RIGHT", right, &PropertyControl::KeyRight},
    {"Input_SHOOT", fire, &PropertyControl::KeyFire, &PropertyControl::JoyFire},
    {"Input_THROW", gunThrow, &PropertyControl::KeyThrow, &PropertyControl::JoyThrow},
    {"Input_JUMP", jump, &PropertyControl::KeyJump, &PropertyControl::JoyJump},
};

}  // namespace

InputCanvas::InputCanvas(const SceneObject& panel) {
    for (const Action& action : ACTIONS) {
        // A slot that is not found is skipped, so a panel may hold fewer slots than the table has
        // entries. Code that looks for an action's slot must expect to find none.
        const auto view =
            action.letter ? panel.Require<UIInputBase>(action.slotName) : panel.Find<UIInputBase>(action.slotName);
        if (!view) continue;
        view->canvas = this;
        slots.push_back({&action, view});
    }
}

void InputCanvas::Read(Ref<PropertyControl> set) {
    // Returning here also keeps a set that was read earlier, so a null set never detaches the
    // panel.
    if (!set) return;
    pControl = set;
    for (const auto& [action, view] : slots) {
        if (!set->IsPadSet()) {
            view->SetTxt(*set.*action->key);
        } else if (action->letter) {
            view->SetStringTxt(*set.*action->letter);
        }
    }
}

void InputCanvas::RewriteValues() {
    if (!pControl) return;
    PropertyControl& set = *pControl;
    for (const auto& [action, view] : slots) {
        if (!view) continue;
        if (!set.IsPadSet()) {
            // The key goes to two places: the member from which Read fills the slot, and the set's
            // binding by type. Writing just one would let the two disagree.
            set.*action->key = view->Txt();
            set.SetKeyKeyboard(action->type, view->Txt());
        } else if (action->letter) {
            set.*action->letter = view->StringTxt();
            set.SetKeyJoy(action->type, view->StringTxt());
        }
    }
}

void InputCanvas::SaveToProperty() {
    if (!pControl) return;
    RewriteValues();
    if (const auto input = InputControl::instance()) input->SaveProperty();
}

bool InputCanvas::SwapJoy(const std::string& newButton, const std::string& oldButton) {
    // any_of stops at a match, so at most one slot takes the old letter. Directions have no letter
    // and are passed over.
    return std::ranges::any_of(slots | std::views::reverse, [&](const Slot& slot) {
        return slot.view && slot.action->letter && slot.view->SwapJoy(newButton, oldButton);
    });
}

bool InputCanvas::SwapKey(Key newKey, std::optional<Key> oldKey) {
    const Ref<UIInputBase> slot = Showing(newKey);
    return slot && slot->SwapKey(newKey, oldKey);
}

Ref<UIInputBase> InputCanvas::Showing(Key key) const {
    const auto slot =
        std::ranges::find_if(slots, [key](const Slot& each) { return each.view && each.view->Txt() == key; });
    return slot == slots.end() ? nullptr : slot->view;
}

bool InputCanvas::CanLeadTheMenus(const ShownKey& shown) const {
    const auto input = InputControl::instance();
    // Only the first keyboard set has to lead the menus. Without a set or without InputControl
    // there is nothing to hold to that rule.
    if (!pControl || !input || pControl != input->keyboardFirst()) return true;
    return PropertyControls::CanLeadTheMenus([&](PropertyKey::KeyType type) {
        const auto slot = std::ranges::find_if(slots, [type](const Slot& each) { return each.action->type == type; });
        return slot != slots.end() && slot->view ? shown(*slot->view) : pControl->GetKeyKeyboard(type);
    });
}

void UIManagerInput::OnFirstFrame() {
    const auto input = InputControl::instance();
    int number = 1;
    // The number runs on whether or not a panel exists: 1 is the pad, and keyboard indexes 0 to 3
    // get panels 2 to 5.
    joy = BuildPanel(number++, input ? input->joypad() : nullptr);
    for (int index = 0; index < KEYBOARD_PANELS; ++index) {
        keyboards[index] = BuildPanel(number++, input ? input->Keyboard(index) : nullptr);
    }
}

std::unique_ptr<InputCanvas> UIManagerInput::BuildPanel(int number, Ref<PropertyControl> set) const {
    const auto child = Find(fmt::format("Panel/P{}_Input", number));
    if (!child) return nullptr;
    // Each slot refers back to its panel, so the panel is built on the heap, where its address
    // stays the same when the pointer is handed on.
    auto panel = std::make_unique<InputCanvas>(*child);
    panel->Read(set);
    return panel;
}

}  // namespace Varnel::Game
