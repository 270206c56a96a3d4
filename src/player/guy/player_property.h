#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/event.h"
#include "platform/storage/document.h"

namespace Varnel::Game {

/// Speeds are in units a second.
struct PropertyJump {
    static void Describe(Document<PropertyJump>& doc);

    /// The upward speed of a jump, kept for as long as it is held.
    float force = 0;
    /// How long a jump can be held, in seconds.
    float maxTime = 0;
    /// The upward speed off a ledge.
    float edgeGrip = 0;
    /// The upward speed of a jetpack burst.
    float jetJump = 0;
    /// How fast the spent jetpack flies off.
    float jetThrow = 0;
};

/// How a player moves with one kind of load in its hands.
struct PropertyGeneral {
    static void Describe(Document<PropertyGeneral>& doc);

    std::string hold;
    float speedMove = 0;
    /// How long the player can hang on a ledge, in seconds.
    float timeStayOnGrip = 0;
    PropertyJump jump;
};

/// A player's movement profiles, of which the weapon holder keeps one in force.
class PlayerProperty {
public:
    static constexpr std::string_view HOLD_NAME_NOTHING = "nothing";
    static constexpr std::string_view HOLD_NAME_GUN = "gun";
    static constexpr std::string_view HOLD_NAME_GUN_SECOND = "gun second";
    static constexpr std::string_view HOLD_NAME_SUPER_GUN = "super gun";

    static void Describe(Document<PlayerProperty>& doc);

    /// An unknown hold is logged and changes nothing.
    void SelectProperty(std::string_view hold);
    const PropertyGeneral& CurrentProperty() const { return currentProp; }
    bool IsNothing() const { return currentProp.hold == HOLD_NAME_NOTHING; }

    /// With the new profile and the old one, after every selection.
    Event<const PropertyGeneral&, const PropertyGeneral&> ChangeProperty;

private:
    std::vector<PropertyGeneral> properties;
    PropertyGeneral currentProp;
};

}  // namespace Varnel::Game
