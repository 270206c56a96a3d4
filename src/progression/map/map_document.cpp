/*
 * Lays out the record of finished levels as attributes and elements for the document layer, and
 * merges newly found parts into a blueprint.
 */
#include "progression/map/map_document.h"

#include <algorithm>

namespace Varnel::Game {
namespace Map::Xml {

void Weapon::Describe(Document<Weapon>& doc) { doc.Attribute("name", &Weapon::name); }

void Blueprint::Describe(Document<Blueprint>& doc) {
    doc.Attribute("type", &Blueprint::type).Element("names", &Blueprint::names);
}

void Blueprint::AddCollected(std::span<const BlueCollections> parts) {
    for (const BlueCollections& part : parts) {
        // The list grows as the loop runs, so repeats within the parts are dropped too: names a,
        // given a, b, b of this family, becomes a, b. While type is unset no part matches and
        // nothing is added.
        if (part.type == type && !IsContains(part.nameId)) names.push_back(part.nameId);
    }
}

bool Blueprint::IsContains(std::string_view name) const { return std::ranges::find(names, name) != names.end(); }

void Level::Describe(Document<Level>& doc) {
    doc.Attribute("name", &Level::name)
        .Element("coins", &Level::coins)
        .Element("weapon", &Level::weapon)
        .Element("blueprint", &Level::blueprint);
}

void Map::Describe(Document<Map>& doc) { doc.Root("map").Element("level", &Map::levels); }

}  // namespace Map::Xml

void BlueCollections::Describe(Document<BlueCollections>& doc) {
    doc.Attribute("nameId", &BlueCollections::nameId).Attribute("type", &BlueCollections::type);
}

}  // namespace Varnel::Game
