#include "input/bindings/property_controls.h"

#include <algorithm>

namespace Varnel::Game {

PropertyControls PropertyControls::FromXML(const XmlNode& root) {
    if (root.name != "controls") root.place.Fail("the root element is not <controls>");
    PropertyControls document;
    for (const XmlNode& child : root.children) {
        if (child.name == "control") document.controls.push_back(std::make_unique<PropertyControl>(child));
    }
    return document;
}

PropertyControls PropertyControls::FromPlayerXML(const XmlNode& root) {
    using enum PropertyKey::KeyType;
    constexpr PropertyKey::KeyType NEEDED[] = {left, right, up, down, jump};
    PropertyControls document = FromXML(root);
    const auto isPadSet = [](const auto& set) { return set->IsPadSet(); };
    if (std::ranges::any_of(document.controls, isPadSet)) return document;
    const auto keyboard = std::ranges::find_if_not(document.controls, isPadSet);
    const bool isPlayable =
        keyboard != document.controls.end() && std::ranges::all_of(NEEDED, [&](PropertyKey::KeyType action) {
            return (*keyboard)->GetKeyKeyboard(action).has_value();
        });
    if (!isPlayable) root.place.Fail("there is no pad set, and no keyboard set that binds the directions and jump");
    return document;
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
            joypad = set.get();
            continue;
        }
        if (!keyboardFirst) keyboardFirst = set.get();
        ++keyboardsCount;
        if (set->Type == ControlType::key) keyboardAll.push_back(set.get());
    }
}

Ref<PropertyControl> PropertyControls::GetKeyboard(int index) const {
    return index >= 0 && index < std::ssize(keyboardAll) ? keyboardAll[index] : Ref<PropertyControl>();
}

}  // namespace Varnel::Game
