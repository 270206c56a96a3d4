/*
 * Takes guns out of the crew's stock through ShopManager, either one set gun on enable or, frame
 * by frame, the thrown guns that lie in an area. The document is saved only when a record was
 * really removed.
 */
#include "progression/shop/shop_remove_gun.h"

#include "player/guns/throwed_gun.h"
#include "progression/shop/shop_manager.h"

namespace Varnel::Game {

VARNEL_REGISTER(ShopRemoveGun);
VARNEL_REGISTER(ShopRemoveGunDetected);

void ShopRemoveGun::Describe(Type<ShopRemoveGun>& type) { type.Setting("gun", &ShopRemoveGun::gun); }

void ShopRemoveGun::OnEnable() {
    const Ref<ShopManager> shop = ShopManager::instance();
    if (shop && shop->RemoveGun(gun)) shop->Save();
}

void ShopRemoveGunDetected::Describe(Type<ShopRemoveGunDetected>& type) {
    type.Setting("positionArea", &ShopRemoveGunDetected::positionArea)
        .Setting("sizeArea", &ShopRemoveGunDetected::sizeArea);
}

void ShopRemoveGunDetected::OnOutline(Outline& outline) const { Bin().Draw(outline, Position(), Colors::RED); }

void ShopRemoveGunDetected::OnFrame() {
    const Ref<ShopManager> shop = ShopManager::instance();
    if (!shop) return;
    bool isChanged = false;
    for (const Ref<Collider>& collider : Bin().OverlapAll(Position(), ALL_LAYERS)) {
        const Ref<ThrowedGun> pickup = collider->Object().Get<ThrowedGun>();
        // With one record in stock and two such guns in the area, the first is destroyed and the
        // second stays.
        if (pickup && shop->RemoveGun(pickup->throwedGun, &pickup->Object())) isChanged = true;
    }
    // One save covers all the guns removed in this frame.
    if (isChanged) shop->Save();
}

}  // namespace Varnel::Game
