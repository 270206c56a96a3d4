#pragma once

#include "core/common/area.h"
#include "weapons/guns_list.h"

namespace Varnel::Game {

/// Takes a gun out of the crew's stock each time it is enabled.
class ShopRemoveGun : public Component {
public:
    static void Describe(Type<ShopRemoveGun>& type);

private:
    void OnEnable() override;

    GunsList gun = GunsList::none;
};

/// Scraps the guns that are thrown into its area, and takes them out of the crew's stock. A gun that is not in stock
/// is left lying.
class ShopRemoveGunDetected : public Component {
public:
    static void Describe(Type<ShopRemoveGunDetected>& type);

    void OnOutline(Outline& outline) const override;

private:
    void OnFrame() override;
    Area Bin() const { return {positionArea, sizeArea}; }

    Vec2 positionArea{0};
    Vec2 sizeArea{0};
};

}  // namespace Varnel::Game
