/*
 * Builds a helmet from a look that holds one picture for each side, shows the side that fits the
 * facing and lets the body's animation lead both. Build gives nothing unless both sides are
 * complete, so SetDirection and Follow use the parts without checking them.
 */
#include "player/gear/helmet_item.h"

#include "player/guy/guy_anim.h"

namespace Varnel::Game {

std::optional<HelmetItem> HelmetItem::Build(SceneObject& look) {
    const std::optional<Side> left = BuildSide(look, "left");
    const std::optional<Side> right = BuildSide(look, "right");
    if (!left || !right) return std::nullopt;
    HelmetItem item;
    item.sprite = &look;
    item.left = *left;
    item.right = *right;
    return item;
}

std::optional<HelmetItem::Side> HelmetItem::BuildSide(SceneObject& look, std::string_view name) {
    const Ref<SceneObject> holder = look.Find(name);
    const Ref<SceneObject> picture = holder ? holder->Child(0) : nullptr;
    if (!picture) {
        Log::Error("{}: a helmet needs a picture under \"{}\"", look.Path(), name);
        return std::nullopt;
    }
    const Side side{picture->Require<Renderer>(), picture->Require<AnimSprite>()};
    if (!side.renderer || !side.anim) return std::nullopt;

    // Hidden by its renderer while the picture itself is active, so neither side shows until
    // SetDirection picks one.
    side.renderer->SetEnabled(false);
    picture->SetActive(true);
    side.anim->isDefoultIdle = false;
    return side;
}

void HelmetItem::SetDirection(Vec3 facing) const {
    // A facing of exactly 0 counts as right, so one side shows at a time.
    left.renderer->SetEnabled(facing.x < 0);
    right.renderer->SetEnabled(facing.x >= 0);
}

void HelmetItem::Follow(const GuyAnim& body) const {
    // The hidden side is led too, so a turn finds it in step with the body.
    body.Lead(*left.anim);
    body.Lead(*right.anim);
}

}  // namespace Varnel::Game
