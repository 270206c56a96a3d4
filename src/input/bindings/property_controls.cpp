/*
 * Reads, checks and writes the whole list of binding sets, and picks those the game asks. FromXML
 * accepts any well-formed list, while FromPlayerXML also demands that the player can still work
 * the menus. Initialize then chooses the pad set and the keyboard sets, and the checks in
 * FromPlayerXML look at the same sets that it will choose.
 */
#include "input/bindings/property_controls.h"

#include <algorithm>
#include <array>
#include <ranges>

namespace Varnel::Game {

namespace {

/// Whether a pad button answers to the letter.
bool IsPadLetter(std::string_view letter) {
    constexpr std::string_view LETTERS[] = {"A", "B", "X", "Y"};
    // Case-sensitive; the empty text of an unbound action fails as well.
    return std::ranges::find(LETTERS, letter) != std::end(LETTERS);
}

}  // namespace

PropertyControls PropertyControls::FromXML(const XmlNode& root) {
    if (root.name != "controls") root.place.Fail("the root element is not <controls>");
    PropertyControls document;
    for (const XmlNode& child : root.children) {
        if (child.name == "control") document.controls.push_back(std::make_unique<PropertyControl>(child));
    }
    return document;
}

bool PropertyControls::CanLeadTheMenus(const KeyOfAction& keyOf) {
    using enum PropertyKey::KeyType;
    const auto isKey = [](std::optional<Key> key) { return key && key != Key::None; };
    std::array directions = {keyOf(left), keyOf(right), keyOf(up), keyOf(down)};
    // Sorting puts equal keys side by side for adjacent_find. With left and down both on A, the
    // two A entries become neighbours and the set is refused. Jump must be bound but is not
    // compared with the directions.
    std::ranges::sort(directions);
    return std::ranges::all_of(directions, isKey) && std::ranges::adjacent_find(directions) == directions.end() &&
           isKey(keyOf(jump));
}

PropertyControls PropertyControls::FromPlayerXML(const XmlNode& root) {
    using enum PropertyKey::KeyType;
    PropertyControls document = FromXML(root);
    const auto keyboard = std::ranges::find_if_not(document.controls, &PropertyControl::IsPadSet);
    if (keyboard == document.controls.end()) {
        // The default keyboard sets will serve beside the pads, so the pads need only confirm.
        const auto pads = std::ranges::find_if(document.controls | std::views::reverse, &PropertyControl::IsPadSet);
        const bool isPlayable = pads != std::ranges::rend(document.controls) && IsPadLetter((*pads)->GetKeyJoy(jump));
        if (!isPlayable) root.place.Fail("there is no keyboard set, and no pad set that binds jump");
        return document;
    }
    // Only the first keyboard set is judged, as it is the one that becomes keyboardFirst.
    if (!CanLeadTheMenus([&](PropertyKey::KeyType action) { return (*keyboard)->GetKeyKeyboard(action); })) {
        root.place.Fail("the first keyboard set does not bind the four directions to four different keys and jump");
    }
    return document;
}

// False for an empty list too, since all_of holds when there is nothing to test.
bool PropertyControls::HasKeyboardSet() const { return !std::ranges::all_of(controls, &PropertyControl::IsPadSet); }

void PropertyControls::TakeKeyboardSets(PropertyControls& source) {
    for (auto& set : source.controls) {
        // Leaves empty pointers behind in `source`, which therefore must not be initialised or
        // written out afterwards: both dereference every set.
        if (set && !set->IsPadSet()) controls.push_back(std::move(set));
    }
}

std::string PropertyControls::ToXML() const {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<controls xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
        " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n";
    for (const auto& set : controls) text += set->ToXML();
    return text + "</controls>";
}

void PropertyControls::Initialize(Ref<const IControllerHandling> allPads) {
    keyboardsCount = 0;
    keyboardAll.clear();
    for (const auto& set : controls) {
        set->Initialize(allPads);
        if (set->IsPadSet()) {
            // Overwritten by each further pad set, so the last one counts, whereas the first
            // keyboard set is kept.
            joypad = set.get();
            continue;
        }
        if (!keyboardFirst) keyboardFirst = set.get();
        ++keyboardsCount;
        // A set without a type is counted and can be keyboardFirst, but does not enter the list.
        // For a "joy", a "key" and an untyped set, keyboardsCount is 2 and keyboardAll holds one.
        if (set->Type == ControlType::key) keyboardAll.push_back(set.get());
    }
}

Ref<PropertyControl> PropertyControls::GetKeyboard(int index) const {
    // An index outside the list answers none, which lets callers loop up to keyboardsCount.
    return index >= 0 && index < std::ssize(keyboardAll) ? keyboardAll[index] : Ref<PropertyControl>();
}

}  // namespace Varnel::Game
