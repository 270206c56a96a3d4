#pragma once

#include "ui/hud/hud_views.h"

namespace Varnel::Game {

/// The mark of a loaded cloner.
class UICloner {
public:
    static std::optional<UICloner> Build(const SceneObject& parent);

    void SetIsVisible(bool isShown) const;

private:
    Ref<SceneObject> img;
};

/// One player's panel of the co-op HUD. It drops the reports for a view that it has no children for.
class UIUnitPlayer : public Component {
public:
    static constexpr int NOBODY = -1;

    static void Describe(Type<UIUnitPlayer>& type);
    /// The whole panel, which is up as soon as its player joins.
    void ListNeeds(Needs& needs) const override;

    /// The character of the panel's player.
    int playerID() const { return id; }
    void SetPlayerID(int character);
    bool isDead() const;

    void GuyDie() const { ShowDead(true); }
    void GuyResurrect() const { ShowDead(false); }
    void SetClonerActive(bool isActive) const;
    void SetFuelCount(int count);
    void SetShoesShow(bool isShown);
    void SetShoesJumpCount(int count);
    void SetShoes(bool isShown, int jumpCount);
    void SetGrenadeCount(int count);

private:
    void OnCreate() override;
    void ShowDead(bool isShown) const;

    std::optional<UIFuel> uiFuel;
    std::optional<UIShoes> uiShoes;
    std::optional<UICloner> uiCloner;
    std::optional<UIGrenade> uiGrenade;
    int id = NOBODY;
};

}  // namespace Varnel::Game
