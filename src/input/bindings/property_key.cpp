/*
 * Reads and writes one entry of a binding set, and decides which keys a player may bind. FromXML
 * and ToXML pass actions through a matching pair of helpers, so both directions agree on the
 * document's word for the throw action. A missing action or key stays empty in the entry instead
 * of raising an error.
 */
#include "input/bindings/property_key.h"

#include <fmt/format.h>

#include <algorithm>

namespace Varnel::Game {

namespace {

/// The document's name for `gunThrow`, which it knows by no other.
constexpr std::string_view THROW = "throw";

constexpr Key RESERVED_KEYS[] = {Key::Pause,   Key::Escape,   Key::Delete,     Key::End,
                                 Key::Numlock, Key::CapsLock, Key::ScrollLock, Key::Print};

// The enum's own spelling would parse, so it is refused afterwards: "throw" gives gunThrow, while
// "gunThrow" raises a DataError.
PropertyKey::KeyType ParseAction(std::string_view name) {
    if (name == THROW) return PropertyKey::KeyType::gunThrow;
    const auto action = Parsed<PropertyKey::KeyType>(name);
    if (action == PropertyKey::KeyType::gunThrow) throw DataError(fmt::format("unknown action \"{}\"", name));
    return action;
}

std::string ActionName(PropertyKey::KeyType action) {
    return action == PropertyKey::KeyType::gunThrow ? std::string(THROW) : ToText(action);
}

}  // namespace

bool PropertyKey::IsKeyRight(std::optional<Key> key, bool enter) {
    if (!key) return false;
    if (key == Key::Return) return enter;
    // The comparison relies on F1 to F15 standing in sequence in Key.
    const bool isFunctionKey = key >= Key::F1 && key <= Key::F15;
    return !isFunctionKey && std::ranges::count(RESERVED_KEYS, *key) == 0;
}

PropertyKey PropertyKey::FromXML(const XmlNode& element) {
    PropertyKey entry;
    if (const XmlAttribute* action = element.Attribute("type")) {
        entry.Type = action->place.Blame([action] { return ParseAction(action->value); });
    }
    if (element.Attribute("keyValue")) entry.KeyValue = element.Get<Key>("keyValue");
    entry.joyButton = element.Get<std::string>("joyButton");
    return entry;
}

std::string PropertyKey::ToXML(std::optional<ControlType> setType) const {
    const std::string action = Type ? fmt::format("type=\"{}\" ", ActionName(*Type)) : "";
    std::string binding;
    // A pad set writes its joyButton even when that is empty. Any other set, also one without a
    // type, writes the key or leaves it out.
    if (setType == ControlType::joy) {
        binding = fmt::format("joyButton=\"{}\"", EscapeXml(joyButton));
    } else if (KeyValue) {
        binding = fmt::format("keyValue=\"{}\"", ToText(*KeyValue));
    }
    return fmt::format("      <key {}{} />\n", action, binding);
}

}  // namespace Varnel::Game
