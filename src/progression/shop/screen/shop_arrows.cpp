/*
 * Switches a pair of paging arrows on or off and lets the pressed one grow and change colour for a
 * moment.
 */
#include "progression/shop/screen/shop_arrows.h"

namespace Varnel::Game {

void ArrowClick::Describe(Type<ArrowClick>& type) {
    type.Setting("time", &ArrowClick::time)
        .Setting("color", &ArrowClick::color)
        .Setting("scale", &ArrowClick::scale)
        .Setting("sound", &ArrowClick::sound);
}

void ShopArrows::Find(const SceneObject& owner, std::string_view previousName, std::string_view nextName) {
    previousArrow = owner.Require<UiImage>(previousName);
    nextArrow = owner.Require<UiImage>(nextName);
}

void ShopArrows::Show(bool hasPrevious, bool hasNext) const {
    if (previousArrow) previousArrow->Object().SetActive(hasPrevious);
    if (nextArrow) nextArrow->Object().SetActive(hasNext);
}

Routine ShopArrows::ShowArrowBig(Way way, ArrowClick click) {
    const Ref<UiImage> arrow = way == previous ? previousArrow : nextArrow;
    // One flag covers both arrows. Without it, a second press on the same arrow would back up the
    // click colour and later restore that as the normal one.
    if (isArrowBig || !arrow) co_return;
    isArrowBig = true;
    if (click.sound) click.sound->Play();
    arrow->Object().SetLocalScale({click.scale, click.scale, 1});
    const Color backupColor = std::exchange(arrow->color, click.color);
    co_await Wait(click.time);
    // Unlike the colour, the old scale is not kept, so an arrow has to rest at scale 1.
    arrow->Object().SetLocalScale(Vec3(1));
    arrow->color = backupColor;
    isArrowBig = false;
}

}  // namespace Varnel::Game
