/*
 * Maps the shop's records to the elements and attributes of their XML document and turns gun names
 * into numbers. A gun is stored by name only, so GunTable is asked again each time the numbers are
 * needed; a name without a positive number stays in the record but is left out of that list.
 */
#include "progression/shop/shop_document.h"

#include "platform/base/log.h"

namespace Varnel::Game::Shop::Xml {

void Gun::Describe(Document<Gun>& doc) {
    // The place is set only for guns read from a document, so ReportUnknown passes over those made
    // in code.
    doc.Attribute("name", &Gun::name).Finish([](const XmlNode& node, Gun& gun) { gun.place = node.place; });
}

Gun Gun::MakeNewGun(GunsList gun) { return {GunTable::GunNameById(gun), static_cast<int>(gun)}; }

Gun Gun::MakeNewGun(std::string_view name) {
    return {GunTable::GunTransformName(name), GunTable::GunIndedByName(name)};
}

void Weapons::Describe(Document<Weapons>& doc) { doc.Element("gun", &Weapons::guns); }

// The result can be shorter than `guns`, so positions need not match: names that give 4, 0 and 7
// yield {4, 7}.
std::vector<int> Weapons::actives() const {
    std::vector<int> numbers;
    for (const Gun& gun : guns) {
        if (const int number = GunTable::GunIndedByName(gun.name); number > 0) numbers.push_back(number);
    }
    return numbers;
}

void Weapons::ReportUnknown() const {
    for (const Gun& gun : guns) {
        if (gun.place && GunTable::GunIndedByName(gun.name) <= 0) {
            Log::Warning("{}:{}: error active guns index: {}", gun.place->file, gun.place->line, gun.name);
        }
    }
}

// Unlike actives, this keeps the names that are no gun's.
std::vector<std::string> Weapons::activesByName() const {
    std::vector<std::string> names;
    for (const Gun& gun : guns) names.push_back(gun.name);
    return names;
}

void FurnUnit::Describe(Document<FurnUnit>& doc) {
    doc.Element("name", &FurnUnit::name).Element("tag", &FurnUnit::tag);
}

void Furnshings::Describe(Document<Furnshings>& doc) { doc.Element("unit", &Furnshings::units); }

void ShemaUnit::Describe(Document<ShemaUnit>& doc) {
    doc.Attribute("type", &ShemaUnit::type).Attribute("levelName", &ShemaUnit::levelName);
}

void Shema::Describe(Document<Shema>& doc) { doc.Element("unit", &Shema::units); }

// These strings are the file's format, odd spelling included: a renamed element would no longer
// match saved documents.
void Shop::Describe(Document<Shop>& doc) {
    doc.Root("shop")
        .Element("weapons", &Shop::weapons)
        .Element("allCoins", &Shop::allCoins)
        .Element("furnshings", &Shop::furnshings)
        .Element("shema", &Shop::shema);
}

Shop Shop::Default() {
    Shop shop;
    shop.weapons = Weapons{{Gun::MakeNewGun(GunsList::heavy), Gun::MakeNewGun(GunsList::uzi)}};
    return shop;
}

}  // namespace Varnel::Game::Shop::Xml
