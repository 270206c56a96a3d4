#pragma once

#include <optional>
#include <string>

#include "platform/input/input.h"
#include "platform/storage/xml.h"

namespace Varnel::Game {

/// Whether a binding set is for pads or for the keyboard.
VARNEL_ENUM(ControlType, joy, key);

/// One entry of a binding set: an action with its key or its pad letter.
struct PropertyKey {
    VARNEL_MEMBER_ENUM(KeyType, fire, jump, gunThrow, up, down, left, right, back);

    /// Whether a player may bind the key. `enter` is the answer for Return.
    static bool IsKeyRight(std::optional<Key> key, bool enter);

    /// Raises a DataError for an unknown action or key.
    static PropertyKey FromXML(const XmlNode& element);
    /// The entry's line in the controls document.
    std::string ToXML(std::optional<ControlType> setType) const;

    std::optional<KeyType> Type;
    std::optional<Key> KeyValue;
    std::string joyButton;
};

}  // namespace Varnel::Game
