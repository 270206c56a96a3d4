/*
 * Keeps the wins per stage and character in one XML document that is read and written as a whole.
 * Both lookups add what they do not find, so a mere query can leave an empty entry that a later
 * save of the same object writes out.
 */
#include "multiplayer/common/points_document.h"

#include <algorithm>

#include "platform/storage/stored_document.h"

namespace Varnel::Game {

namespace PointsCount::XML {

void Player::Describe(Document<Player>& doc) {
    doc.Attribute("id", &Player::id).Attribute("winners", &Player::winners);
}

void Level::Describe(Document<Level>& doc) { doc.Attribute("name", &Level::name).Element("player", &Level::players); }

// A new record may make the vector reallocate, so do not hold on to a Player reference across a
// call with another id.
Player& Level::GetPlayer(int id) {
    const auto found = std::ranges::find(players, id, &Player::id);
    return found != players.end() ? *found : players.emplace_back(Player{.id = id});
}

}  // namespace PointsCount::XML

using PointsCount::XML::Level;

void Points::Describe(Document<Points>& doc) { doc.Root("points").Element("level", &Points::levels); }

Points Points::Load() { return Stored::Load<Points>(DATA_PATH).record.value_or(Points()); }

bool Points::Save(const Points& points) { return Stored::Save(DATA_PATH, points); }

Level& Points::GetLevel(const std::string& name) {
    const auto found = std::ranges::find(levels, name, &Level::name);
    return found != levels.end() ? *found : levels.emplace_back(Level{name, {}});
}

}  // namespace Varnel::Game
