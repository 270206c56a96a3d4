/*
 * Translates one binding set between its XML entries and the game's actions. Initialize copies the
 * entries into key or letter fields, and the queries read those fields, going through LivePads for
 * a pad set and ReadsKeys for a keyboard set. At most one of these two paths is open, and a
 * silenced set closes both. The setters change only the entries, which ToXML writes out.
 */
#include "input/bindings/property_control.h"

#include <fmt/format.h>

#include <algorithm>

#include "input/pads/controller_handling.h"

namespace Varnel::Game {

using KeyType = PropertyKey::KeyType;

namespace {

PropertyKey* FirstEntry(std::vector<PropertyKey>& entries, KeyType action) {
    // An entry without a type never matches, and of two entries for one action the first wins.
    const auto entry = std::ranges::find(entries, std::optional(action), &PropertyKey::Type);
    return entry == entries.end() ? nullptr : &*entry;
}

}  // namespace

PropertyControl::PropertyControl(const XmlNode& element) {
    // Without the attribute Type stays empty, which IsPadSet treats as a keyboard set.
    if (element.Attribute("type")) Type = element.Get<ControlType>("type");
    for (const XmlNode& child : element.children) {
        if (child.name == "key") keys->push_back(PropertyKey::FromXML(child));
    }
}

void PropertyControl::Initialize(Ref<const IControllerHandling> allPads) {
    controlHandling = allPads;
    if (IsPadSet()) {
        TakeLetters();
        // The key fields of a pad set stay empty; its queries use the letters only.
        return;
    }
    // There is no key for "back" here, because the back queries pass Escape themselves.
    KeyLeft = GetKeyKeyboard(KeyType::left);
    KeyRight = GetKeyKeyboard(KeyType::right);
    KeyUp = GetKeyKeyboard(KeyType::up);
    KeyDown = GetKeyKeyboard(KeyType::down);
    KeyJump = GetKeyKeyboard(KeyType::jump);
    KeyFire = GetKeyKeyboard(KeyType::fire);
    KeyThrow = GetKeyKeyboard(KeyType::gunThrow);
}

std::string PropertyControl::ToXML() const {
    std::string text = Type ? fmt::format("   <control type=\"{}\">\n", ToText(*Type)) : "   <control>\n";
    for (const PropertyKey& entry : *keys) text += entry.ToXML(Type);
    return text + "   </control>\n";
}

Vec3 PropertyControl::HorizontalDirection() const {
    if (const auto* pads = LivePads()) return {pads->JoyHorizontal(), 0, 0};
    // Both keys must be bound: with only a left key the set never moves sideways.
    if (!KeyLeft || !KeyRight) return Vec3(0);
    if (IsKeyHeld(KeyLeft)) return {LEFT, 0};
    return IsKeyHeld(KeyRight) ? Vec3(RIGHT, 0) : Vec3(0);
}

bool PropertyControl::IsDown() const {
    const auto* pads = LivePads();
    // For a silenced pad set LivePads gives none, but the keys do not step in: ReadsKeys is false
    // for any pad set. The other queries rely on this as well.
    return pads ? pads->JoyDown() : IsKeyHeld(KeyDown);
}

bool PropertyControl::IsUp() const {
    const auto* pads = LivePads();
    return pads ? pads->JoyUp() : IsKeyHeld(KeyUp);
}

const PropertyKey* PropertyControl::FindEntry(KeyType action) const { return FirstEntry(*keys, action); }

std::optional<Key> PropertyControl::GetKeyKeyboard(KeyType action) const {
    const PropertyKey* entry = FindEntry(action);
    return entry ? entry->KeyValue : std::nullopt;
}

std::string PropertyControl::GetKeyJoy(KeyType action) const {
    const PropertyKey* entry = FindEntry(action);
    return entry ? entry->joyButton : "";
}

void PropertyControl::SetKeyKeyboard(KeyType action, std::optional<Key> key) {
    // KeyLeft and its fellows keep their old value, so the new key has no effect on the queries
    // until the field is set too.
    if (PropertyKey* entry = FirstEntry(*keys, action)) entry->KeyValue = key;
}

void PropertyControl::SetKeyJoy(KeyType action, const std::string& letter) {
    if (PropertyKey* entry = FirstEntry(*keys, action)) entry->joyButton = letter;
}

void PropertyControl::Copy(const PropertyControl& source) {
    // Shares the list instead of duplicating it, so a later change of an entry shows in both sets.
    // The key fields below are separate values and keep what they held at the time of the copy.
    keys = source.keys;
    Type = source.Type;
    KeyLeft = source.KeyLeft;
    KeyRight = source.KeyRight;
    KeyUp = source.KeyUp;
    KeyDown = source.KeyDown;
    KeyJump = source.KeyJump;
    KeyFire = source.KeyFire;
    KeyThrow = source.KeyThrow;
    // Reads the letters from the shared entries, not from the source's fields. controlHandling is
    // not taken over, so a derived set has to supply its pads through Pads().
    TakeLetters();
}

const IControllerHandling* PropertyControl::Pads() const { return controlHandling; }

void PropertyControl::TakeLetters() {
    JoyFire = GetKeyJoy(KeyType::fire);
    JoyJump = GetKeyJoy(KeyType::jump);
    JoyThrow = GetKeyJoy(KeyType::gunThrow);
    JoyBack = GetKeyJoy(KeyType::back);
}

bool PropertyControl::IsHeld(std::optional<Key> key, std::string_view letter) const {
    const auto* pads = LivePads();
    return pads ? pads->IsButton(letter) : IsKeyHeld(key);
}

bool PropertyControl::WentDown(std::optional<Key> key, std::string_view letter) const {
    const auto* pads = LivePads();
    // The conditional binds more loosely than &&, so the whole key test belongs to the branch
    // without pads. An unbound key is never looked up.
    return pads ? pads->IsButtonPress(letter) : ReadsKeys() && key && Input::WentDown(*key);
}

const IControllerHandling* PropertyControl::LivePads() const { return IsPadSet() && !IsSilenced() ? Pads() : nullptr; }

bool PropertyControl::IsKeyHeld(std::optional<Key> key) const { return ReadsKeys() && key && Input::IsHeld(*key); }

}  // namespace Varnel::Game
