#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progression/map/map_document.h"
#include "weapons/guns_list.h"

namespace Varnel::Game::Shop::Xml {

/// An owned gun, by its list name.
struct Gun {
    static void Describe(Document<Gun>& doc);
    static Gun MakeNewGun(GunsList gun);
    /// From a list name or an object name.
    static Gun MakeNewGun(std::string_view name);

    std::string name;
    /// Not stored: it is 0 in a record that was read.
    int Id = 0;
    /// Where a record that was read stands in its document.
    std::optional<XmlPlace> place;
};

struct Weapons {
    static void Describe(Document<Weapons>& doc);

    /// The guns' numbers. A name that is no gun's is left out: ReportUnknown says so.
    std::vector<int> actives() const;
    /// Logs each record read from the document whose name is no gun's.
    void ReportUnknown() const;
    std::vector<std::string> activesByName() const;

    /// In the order in which they were added.
    std::vector<Gun> guns;
};

struct FurnUnit {
    static void Describe(Document<FurnUnit>& doc);

    /// Also the name of the object that shows the furnishing in the storehouse.
    std::string name;
    std::string tag;
};

struct Furnshings {
    static void Describe(Document<Furnshings>& doc);

    std::vector<FurnUnit> units;
};

/// A schematic, which is known by its level and family.
struct ShemaUnit {
    VARNEL_MEMBER_ENUM(FinalType, gun, furnshing);

    static void Describe(Document<ShemaUnit>& doc);

    Blueprint::Type type = Blueprint::Type::extendGameHipo;
    /// The level whose record supplies the parts.
    std::string levelName;
    // Not stored, as they matter only while buying: the parts needed, and what the schematic yields.
    int count = 0;
    FinalType finalUnit = FinalType::gun;
};

struct Shema {
    static void Describe(Document<Shema>& doc);

    std::vector<ShemaUnit> units;
};

struct Shop {
    static void Describe(Document<Shop>& doc);
    /// No coins, and the two guns that the crew starts with.
    static Shop Default();

    std::optional<Weapons> weapons;
    Count allCoins;
    // Absent until the first one is bought.
    std::optional<Furnshings> furnshings;
    std::optional<Shema> shema;
};

}  // namespace Varnel::Game::Shop::Xml
