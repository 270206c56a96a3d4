/*
 * Connects three kinds of goods to ShopManager: IsOwned asks it whether the purchase is recorded
 * already, and Record adds the purchase and saves the document at once. Record takes no coins
 * itself. A schematic also has a locked state, which it enters instead of following the base class
 * while blueprint parts are missing.
 */
#include "progression/shop/screen/wares.h"

#include "progression/map/map_manager.h"
#include "progression/shop/shop_manager.h"

namespace Varnel::Game {

VARNEL_REGISTER(CurrentGunBuy);
VARNEL_REGISTER(CurrentFurnshingBuy);
VARNEL_REGISTER(CurrentSchematicsBuy);

void FurnSetting::Describe(Type<FurnSetting>& description) {
    description.Setting("name", &FurnUnit::name).Setting("tag", &FurnUnit::tag);
}

void ShemaSetting::Describe(Type<ShemaSetting>& description) {
    description.Setting("type", &ShemaUnit::type)
        .Setting("levelName", &ShemaUnit::levelName)
        .Setting("count", &ShemaUnit::count)
        .Setting("finalUnit", &ShemaUnit::finalUnit);
}

void CurrentGunBuy::Describe(Type<CurrentGunBuy>& description) {
    description.Base<CurrentBuy>().Setting("type", &CurrentGunBuy::type);
}

bool CurrentGunBuy::IsOwned(const ShopManager& shop) const { return shop.IsGunAdded(type); }

void CurrentGunBuy::Record(ShopManager& shop) const {
    shop.OnAddGun(type);
    shop.Save();
}

void CurrentFurnshingBuy::Describe(Type<CurrentFurnshingBuy>& type) {
    type.Base<CurrentBuy>().Setting("unit", &CurrentFurnshingBuy::unit);
}

// Goes by the name alone, so units that differ only in their tag count as one furnishing.
bool CurrentFurnshingBuy::IsOwned(const ShopManager& shop) const { return shop.IsFurnishingAdded(unit.name); }

void CurrentFurnshingBuy::Record(ShopManager& shop) const {
    shop.OnAddedFurnshingUnit(unit);
    shop.Save();
}

void CurrentSchematicsBuy::Describe(Type<CurrentSchematicsBuy>& type) {
    type.Base<CurrentBuy>()
        .Setting("shemaUnit", &CurrentSchematicsBuy::shemaUnit)
        .Setting("finalGun", &CurrentSchematicsBuy::finalGun)
        .Setting("finalFurn", &CurrentSchematicsBuy::finalFurn);
}

void CurrentSchematicsBuy::OnCreate() {
    CurrentBuy::OnCreate();
    locker = Require("locked");
    unlockName = Require("unlock_name");
}

void CurrentSchematicsBuy::OnEnable() {
    // The unlocked look comes first, so that it cannot overwrite a lock that GoIdleOrAvailable
    // shows later.
    ShowLock(false);
    CurrentBuy::OnEnable();
}

bool CurrentSchematicsBuy::IsOwned(const ShopManager& shop) const { return shop.IsShemaAdded(shemaUnit); }

void CurrentSchematicsBuy::Record(ShopManager& shop) const {
    shop.OnAddedShema(shemaUnit, finalGun, finalFurn);
    shop.Save();
}

void CurrentSchematicsBuy::GoIdleOrAvailable() {
    if (HasEnoughParts()) return CurrentBuy::GoIdleOrAvailable();
    ShowLock(true);
    Enter(&CurrentSchematicsBuy::StLock, {});
}

// Never ends by itself and does not count the parts again: newly collected ones matter only when
// GoIdleOrAvailable is next called.
State CurrentSchematicsBuy::StLock() {
    while (true) co_yield true;
}

// The level must have a blueprint of the same family, even for a count of 0. With a count of 3,
// two collected parts keep the lock and three open it.
bool CurrentSchematicsBuy::HasEnoughParts() const {
    const auto map = MapManager::instance();
    const Map::Xml::Level* level = map ? map->GetLevel(shemaUnit.levelName) : nullptr;
    return level && level->blueprint && level->blueprint->type == shemaUnit.type &&
           level->blueprint->collected() >= shemaUnit.count;
}

void CurrentSchematicsBuy::ShowLock(bool isLocked) const {
    if (locker) locker->SetActive(isLocked);
    if (unlockName) unlockName->SetActive(!isLocked);
}

}  // namespace Varnel::Game
