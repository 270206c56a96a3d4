/*
 * Answers what the crew owns from one shop document, and records what it earns and buys. Readers
 * look at `shop.document` and treat a missing document or section as empty, whereas writers go
 * through `shop.Open()` and create the section they need. The methods that change the document do
 * not save it, so callers make their changes and then call Save.
 */
#include "progression/shop/shop_manager.h"

#include <algorithm>

namespace Varnel::Game {

namespace Xml = Shop::Xml;

VARNEL_REGISTER(ShopManager);

namespace {

// Gives a reference into the optional, so changes made through it land in the document itself.
template <class Section>
Section& MadeIfAbsent(std::optional<Section>& section) {
    return section ? *section : section.emplace();
}

}  // namespace

// gunCount counts records, so a gun that was added twice counts as two.
void ShopManager::Describe(Type<ShopManager>& type) {
    type.Readable("allCollectedCoints", &ShopManager::allCollectedCoints)
        .Readable("gunCount", [](ShopManager& self) { return static_cast<int>(self.allGuns().size()); })
        .Operation("OnAddedCoins", &ShopManager::OnAddedCoins);
}

void ShopManager::OnAddedCoins(int val) { shop.Open().allCoins += val; }

std::span<const Xml::Gun> ShopManager::allGuns() const {
    if (const Xml::Weapons* weapons = OwnedWeapons()) return weapons->guns;
    return {};
}

std::vector<int> ShopManager::activeWeapons() const {
    if (const Xml::Weapons* weapons = OwnedWeapons()) return weapons->actives();
    return {};
}

std::vector<std::string> ShopManager::allCollectedGuns() const {
    if (const Xml::Weapons* weapons = OwnedWeapons()) return weapons->activesByName();
    return {};
}

bool ShopManager::IsCheckGun(std::string_view name) const {
    return std::ranges::count(allGuns(), name, &Xml::Gun::name) > 0;
}

void ShopManager::OnAddGun(GunsList gun) {
    MadeIfAbsent(shop.Open().weapons).guns.push_back(Xml::Gun::MakeNewGun(gun));
}

void ShopManager::SaveCollectedsGuns(std::string_view name) {
    std::vector<Xml::Gun>& guns = MadeIfAbsent(shop.Open().weapons).guns;
    if (!IsCheckGun(name)) guns.push_back(Xml::Gun::MakeNewGun(name));
}

bool ShopManager::RemoveGun(GunsList gun, Ref<SceneObject> gObject) {
    // This test also proves that the document and its weapons exist and that the search below
    // finds a record; erasing at the end iterator would be undefined.
    if (!IsGunAdded(gun)) return false;
    std::vector<Xml::Gun>& guns = shop.document->weapons->guns;
    // Only the first match goes: uzi, heavy, uzi becomes heavy, uzi.
    guns.erase(std::ranges::find(guns, GunTable::GunNameById(gun), &Xml::Gun::name));
    if (gObject) gObject->Destroy();
    return true;
}

bool ShopManager::IsFurnishing(std::string_view name) const {
    if (!shop.document || !shop.document->furnshings) return false;
    return std::ranges::count(shop.document->furnshings->units, name, &Xml::FurnUnit::name) > 0;
}

void ShopManager::OnAddedFurnshingUnit(const Xml::FurnUnit& unit) {
    MadeIfAbsent(shop.Open().furnshings).units.push_back(unit);
}

Ref<SceneObject> ShopManager::FindFurnishingUnit(std::string_view name, const Template& orginal) const {
    if (!IsFurnishing(name)) return nullptr;
    const Ref<SceneObject> copy = Scene::Instantiate(orginal);
    // Ownership goes by `name`, but the copy is named after the template: "Crate" becomes
    // "[Crate]".
    if (copy) copy->SetName(fmt::format("[{}]", orginal->Name()));
    return copy;
}

bool ShopManager::IsShemaAdded(const Xml::ShemaUnit& unit) const {
    if (!shop.document || !shop.document->shema) return false;
    // Level and family are the whole identity. The part count and the kind of yield are not
    // stored, so they could not be compared after a load.
    return std::ranges::any_of(shop.document->shema->units, [&unit](const Xml::ShemaUnit& owned) {
        return owned.levelName == unit.levelName && owned.type == unit.type;
    });
}

void ShopManager::OnAddedShema(const Xml::ShemaUnit& unit, GunsList finalGun, const Xml::FurnUnit& finalFurn) {
    MadeIfAbsent(shop.Open().shema).units.push_back(unit);
    if (unit.finalUnit == Xml::ShemaUnit::FinalType::furnshing) {
        OnAddedFurnshingUnit(finalFurn);
    } else {
        OnAddGun(finalGun);
    }
}

void ShopManager::OnFirstFrame() {
    // The result is not needed: the call fills `shop.document` for the readers, which do not open
    // it themselves.
    shop.Open();
    // Once, here, rather than each time the guns are counted.
    if (const Xml::Weapons* weapons = OwnedWeapons()) weapons->ReportUnknown();
}

void ShopManager::OnCreate() {
    SingleDontDestroy::OnCreate();
    if (!IsDestroyed()) provider<IOwnedGuns> = this;
}

const Xml::Weapons* ShopManager::OwnedWeapons() const {
    return shop.document && shop.document->weapons ? &*shop.document->weapons : nullptr;
}

}  // namespace Varnel::Game
