/*
 * Maps the movement profiles to their document and switches the profile in force by its hold name.
 */
#include "player/guy/player_property.h"

#include <algorithm>
#include <utility>

#include "platform/base/log.h"

namespace Varnel::Game {

void PropertyJump::Describe(Document<PropertyJump>& doc) {
    doc.Attribute("force", &PropertyJump::force)
        .Attribute("maxTime", &PropertyJump::maxTime)
        .Attribute("edgeGrip", &PropertyJump::edgeGrip)
        .Attribute("jetJump", &PropertyJump::jetJump)
        .Attribute("jetThrow", &PropertyJump::jetThrow);
}

void PropertyGeneral::Describe(Document<PropertyGeneral>& doc) {
    doc.Attribute("hold", &PropertyGeneral::hold)
        .Element("speedMove", &PropertyGeneral::speedMove)
        .Element("timeStayOnGrip", &PropertyGeneral::timeStayOnGrip)
        .Element("jump", &PropertyGeneral::jump);
}

void PlayerProperty::Describe(Document<PlayerProperty>& doc) {
    doc.Root("player").Element("properties", &PlayerProperty::properties);
}

void PlayerProperty::SelectProperty(std::string_view hold) {
    // If two profiles share a hold, the first in the document is used.
    const auto found = std::ranges::find(properties, hold, &PropertyGeneral::hold);
    if (found == properties.end()) {
        Log::Error("Varnel.Game.Units.Player.Property.PlayerProperty.SelectProperty - can't find property hold[ {} ]",
                   hold);
        return;
    }
    // The profile is copied and replaced before the event is raised, so a listener that calls
    // CurrentProperty already gets the new one. Selecting the same hold again raises the event
    // too.
    const PropertyGeneral old = std::exchange(currentProp, *found);
    ChangeProperty.Raise(*found, old);
}

}  // namespace Varnel::Game
