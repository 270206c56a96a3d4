#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/state/singleton.h"
#include "input/bindings/property_control.h"
#include "input/screens/binding_slots.h"

namespace Varnel::Game {

/// The panel of one binding set, whose slots are the children "Input_UP", "Input_SHOOT" and so on.
class InputCanvas : public Tracked {
public:
    explicit InputCanvas(const SceneObject& panel);

    /// Shows the set. Without one the panel keeps its captions and stores nothing.
    void Read(Ref<PropertyControl> set);
    /// From the slots to the set, in memory only.
    void RewriteValues();
    void SaveToProperty();

    /// Gives the old binding to the first slot that shows the new one, and answers whether there was one.
    bool SwapJoy(const std::string& newButton, const std::string& oldButton);
    bool SwapKey(Key newKey, std::optional<Key> oldKey);
    /// The first slot that shows the key, which a swap gives the old key; none when no slot shows it.
    Ref<UIInputBase> Showing(Key key) const;

    /// The key that a slot would show.
    using ShownKey = std::function<std::optional<Key>(const UIInputBase&)>;
    /// Whether the panel's set would still lead the menus with its slots showing those keys, as it must if it is the
    /// first keyboard set; the set's own keys stand in for the slots the panel lacks. True for any other set.
    bool CanLeadTheMenus(const ShownKey& shown) const;

    struct Action;

private:
    struct Slot {
        const Action* action;
        Ref<UIInputBase> view;
    };

    std::vector<Slot> slots;
    Ref<PropertyControl> pControl;
};

/// The binding screen: "Panel/P1_Input" shows the pad set, and "P2_Input" to "P5_Input" the keyboard sets.
class UIManagerInput : public SingleTemp<UIManagerInput> {
public:
    static constexpr int KEYBOARD_PANELS = 4;

    /// None where the scene has no such panel.
    std::unique_ptr<InputCanvas> joy;
    std::array<std::unique_ptr<InputCanvas>, KEYBOARD_PANELS> keyboards;

private:
    void OnFirstFrame() override;
    std::unique_ptr<InputCanvas> BuildPanel(int number, Ref<PropertyControl> set) const;
};

}  // namespace Varnel::Game
