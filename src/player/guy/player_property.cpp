#include "player/guy/player_property.h"

#include <algorithm>
#include <utility>

#include "platform/base/log.h"

namespace Varnel::Game {

namespace {

const XmlNode& RequireChild(const XmlNode& profile, std::string_view name) {
    const XmlNode* child = profile.Child(name);
    if (!child) profile.place.Fail(fmt::format("a movement profile needs <{}>", name));
    return *child;
}

float ReadNumber(const XmlNode& profile, std::string_view name) {
    const XmlNode& number = RequireChild(profile, name);
    return number.place.Blame([&] { return Parsed<float>(Trim(number.text)); });
}

PropertyGeneral ReadProfile(const XmlNode& profile) {
    const XmlNode& jump = RequireChild(profile, "jump");
    return {.hold = profile.Get<std::string>("hold"),
            .speedMove = ReadNumber(profile, "speedMove"),
            .timeStayOnGrip = ReadNumber(profile, "timeStayOnGrip"),
            .jump = {.force = jump.Get<float>("force"),
                     .maxTime = jump.Get<float>("maxTime"),
                     .edgeGrip = jump.Get<float>("edgeGrip"),
                     .jetJump = jump.Get<float>("jetJump"),
                     .jetThrow = jump.Get<float>("jetThrow")}};
}

}  // namespace

void PlayerProperty::Load(const XmlNode& player) {
    properties.clear();
    for (const XmlNode& child : player.children) {
        if (child.name == "properties") properties.push_back(ReadProfile(child));
    }
    SelectProperty(HOLD_NAME_NOTHING);
}

void PlayerProperty::SelectProperty(std::string_view hold) {
    const auto found = std::ranges::find(properties, hold, &PropertyGeneral::hold);
    if (found == properties.end()) {
        Log::Error("Varnel.Game.Units.Player.Property.PlayerProperty.SelectProperty - can't find property hold[ {} ]",
                   hold);
        return;
    }
    const PropertyGeneral old = std::exchange(currentProp, *found);
    ChangeProperty.Raise(*found, old);
}

}  // namespace Varnel::Game
