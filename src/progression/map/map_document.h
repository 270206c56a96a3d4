#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/document.h"

namespace Varnel::Game {

struct BlueCollections;

namespace Map::Xml {

/// The gun that was found in a level, by its list name.
struct Weapon {
    static void Describe(Document<Weapon>& doc);

    std::string name;
};

/// The parts that were found in a level. They are all of one family.
struct Blueprint {
    VARNEL_MEMBER_ENUM(Type, extendGameHipo, bubleBuble, zigZag, alaMaKota);

    static void Describe(Document<Blueprint>& doc);
    static Blueprint MakeNewBlueprint(Type family) { return {family, {}}; }

    /// Skips parts that it holds already, and those of other families.
    void AddCollected(std::span<const BlueCollections> parts);
    bool IsContains(std::string_view name) const;
    int collected() const { return static_cast<int>(names.size()); }

    std::optional<Type> type;
    std::vector<std::string> names;
};

/// A level has a record once it has been finished.
struct Level {
    static void Describe(Document<Level>& doc);

    /// The scene's name.
    std::string name;
    /// Those of the run that finished it last.
    Count coins;
    std::optional<Weapon> weapon;
    std::optional<Blueprint> blueprint;
};

struct Map {
    static void Describe(Document<Map>& doc);
    static Map Default() { return {}; }

    /// In the order in which they were first finished.
    std::vector<Level> levels;
};

}  // namespace Map::Xml

using Blueprint = Map::Xml::Blueprint;

/// One collected blueprint part. It is a value, so it outlives the scene of its pickup.
struct BlueCollections {
    static void Describe(Document<BlueCollections>& doc);

    std::string nameId;
    Blueprint::Type type = Blueprint::Type::extendGameHipo;

    bool operator==(const BlueCollections&) const = default;
};

}  // namespace Varnel::Game
