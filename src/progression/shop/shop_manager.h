#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/singleton.h"
#include "player/services/progress.h"
#include "progression/save_code.h"
#include "progression/shop/shop_document.h"

namespace Varnel::Game {

/// Keeps what the crew has earned and bought. The document is loaded at the first frame, and until then the crew has
/// nothing. Changes stay in memory until Save.
class ShopManager : public SingleDontDestroy<ShopManager>, public IOwnedGuns {
public:
    static constexpr std::string_view DATA_MAP = "/Data/shop.xml";

    static void Describe(Type<ShopManager>& type);

    /// True once the document is on the disk.
    bool Save() const { return shop.Save(); }

    int allCollectedCoints() const { return shop.document ? shop.document->allCoins.value : 0; }
    /// A payment is a negative amount.
    void OnAddedCoins(int val);

    /// Holds until the guns change.
    std::span<const Shop::Xml::Gun> allGuns() const;
    std::vector<int> activeWeapons() const override;
    std::vector<std::string> allCollectedGuns() const;
    bool IsCheckGun(std::string_view name) const override;
    bool IsGunAdded(GunsList gun) const { return IsCheckGun(GunTable::GunNameById(gun)); }
    /// Adds a second record for a gun that is owned already.
    void OnAddGun(GunsList gun);
    /// Adds the gun unless it is owned.
    void SaveCollectedsGuns(std::string_view name);
    /// Takes out one record of the gun and destroys `gObject`. For a gun that is not owned it only answers false.
    bool RemoveGun(GunsList gun, Ref<SceneObject> gObject = nullptr);

    bool IsFurnishing(std::string_view name) const;
    bool IsFurnishingAdded(std::string_view name) const { return IsFurnishing(name); }
    void OnAddedFurnshingUnit(const Shop::Xml::FurnUnit& unit);
    /// A new copy of `orginal` if that furnishing is owned, else none.
    Ref<SceneObject> FindFurnishingUnit(std::string_view name, const Template& orginal) const;

    bool IsShemaAdded(const Shop::Xml::ShemaUnit& unit) const;
    /// Adds the schematic and what it yields, which is either the gun or the furnishing.
    void OnAddedShema(const Shop::Xml::ShemaUnit& unit, GunsList finalGun, const Shop::Xml::FurnUnit& finalFurn);

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    /// Null while there are none.
    const Shop::Xml::Weapons* OwnedWeapons() const;

    SaveCode<Shop::Xml::Shop> shop{DATA_MAP};
};

}  // namespace Varnel::Game
