#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "input/bindings/property_control.h"

namespace Varnel::Game {

using ControlList = std::vector<Ref<PropertyControl>>;

/// The controls document: every binding set, in its order.
class PropertyControls {
public:
    /// Raises a DataError for anything but a controls document.
    static PropertyControls FromXML(const XmlNode& root);
    /// FromXML for the player's own document, which must also leave the keyboard a way through the menus: a first
    /// keyboard set that can lead them, or no keyboard set at all beside a pad set that binds jump, for the default
    /// keyboard sets to join.
    static PropertyControls FromPlayerXML(const XmlNode& root);
    using KeyOfAction = std::function<std::optional<Key>(PropertyKey::KeyType)>;
    /// Whether a first keyboard set with these keys can lead the menus: the four directions on four different keys,
    /// and jump on a key. `Key::None` is no key.
    static bool CanLeadTheMenus(const KeyOfAction& keyOf);
    std::string ToXML() const;

    /// Whether any set is not a pad set.
    bool HasKeyboardSet() const;
    /// Moves the sets of `source` that are not pad sets to the end of this document, before `Initialize`.
    void TakeKeyboardSets(PropertyControls& source);

    /// Readies each set and sorts them into the members below.
    void Initialize(Ref<const IControllerHandling> allPads);
    /// None for an index outside `keyboardAll`.
    Ref<PropertyControl> GetKeyboard(int index) const;

    std::vector<std::unique_ptr<PropertyControl>> controls;
    /// The last pad set.
    Ref<PropertyControl> joypad;
    /// The first set that is not a pad set, and how many there are of those.
    Ref<PropertyControl> keyboardFirst;
    int keyboardsCount = 0;
    /// Leaves out sets without a type.
    ControlList keyboardAll;
};

}  // namespace Varnel::Game
