/*
 * Describes goods that a scene can put up for sale, each as a CurrentBuy with its own ownership
 * test and its own way to record a purchase. What is sold is held in fields that the scene sets; a
 * schematic also carries the gun or furnishing it yields and the objects that show its lock.
 */
#pragma once

#include "progression/shop/screen/current_buy.h"
#include "progression/shop/shop_document.h"

namespace Varnel::Game {

// Records of the shop's document, as a scene sets them.

struct FurnSetting : Shop::Xml::FurnUnit {
    static void Describe(Type<FurnSetting>& description);
};

// Adds no data, so it can be handed to ShopManager wherever a ShemaUnit is expected.
struct ShemaSetting : Shop::Xml::ShemaUnit {
    static void Describe(Type<ShemaSetting>& description);
};

class CurrentGunBuy : public CurrentBuy {
public:
    static void Describe(Type<CurrentGunBuy>& description);

    GunsList Gun() const { return type; }

private:
    bool IsOwned(const ShopManager& shop) const override;
    void Record(ShopManager& shop) const override;

    // The gun for sale unless the scene sets another.
    GunsList type = GunsList::SH_laser;
};

class CurrentFurnshingBuy : public CurrentBuy {
public:
    static void Describe(Type<CurrentFurnshingBuy>& type);

    CategoryType BuyType() const override { return CategoryType::furnishing; }
    const std::string& Name() const { return unit.name; }

private:
    bool IsOwned(const ShopManager& shop) const override;
    void Record(ShopManager& shop) const override;

    FurnSetting unit;
};

/// A gun or furnishing that stays locked until enough of one level's blueprint parts are stored.
class CurrentSchematicsBuy : public CurrentBuy {
public:
    static void Describe(Type<CurrentSchematicsBuy>& type);

    CategoryType BuyType() const override { return CategoryType::schematics; }
    /// None when it yields a furnishing.
    GunsList FinalGun() const {
        return shemaUnit.finalUnit == Shop::Xml::ShemaUnit::FinalType::gun ? finalGun : GunsList::none;
    }
    /// Empty when it yields a gun.
    std::string FinalFurnishing() const {
        return shemaUnit.finalUnit == Shop::Xml::ShemaUnit::FinalType::furnshing ? finalFurn.name : std::string();
    }

    ShemaSetting shemaUnit;

private:
    void OnCreate() override;
    void OnEnable() override;

    bool IsOwned(const ShopManager& shop) const override;
    void Record(ShopManager& shop) const override;
    // Diverts to StLock while parts are missing, and otherwise leaves the choice to the base
    // class.
    void GoIdleOrAvailable() override;

    State StLock();
    bool HasEnoughParts() const;
    void ShowLock(bool isLocked) const;

    // shemaUnit.finalUnit decides which of these two counts; the other is ignored.
    GunsList finalGun = GunsList::none;
    FurnSetting finalFurn;

    // ShowLock switches these two in opposition, and passes over one that is null.
    Ref<SceneObject> locker;
    Ref<SceneObject> unlockName;
};

}  // namespace Varnel::Game
