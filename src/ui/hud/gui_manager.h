#pragma once

#include <optional>
#include <string_view>

#include "core/state/singleton.h"
#include "player/services/hud.h"
#include "ui/hud/hud_views.h"

namespace Varnel::Game {

/// The single-player HUD, and the base of the co-op one. It shows every report on one set of views, whoever makes it,
/// and drops the reports for a view that it has no children for.
class GUIManager : public SingleTemp<GUIManager>, public IHud {
public:
    /// The animator of the child of that name. Once one has been found, it is the answer to every name.
    Ref<Animator> FideStart(std::string_view name);

    void GuySayHello(Guy&) override {}
    void GuyDie(Guy&) override {}
    bool isSomeoneDies() const override { return false; }
    void GuyFindToResurrect(Vec3) override {}
    void SetClonerActive(Guy&, bool) override {}

    void SetCachCount(Guy* guy, int count) override;
    void SetFuelCount(Guy& guy, int count) override;
    void SetGrenadeCount(Guy& guy, int count) override;
    void SetShoesShow(Guy& guy, bool isShown) override;
    void SetShoesJumpCount(Guy& guy, int count) override;

protected:
    void OnCreate() override;

    std::optional<UICach> uiCach;

private:
    std::optional<UIFuel> uiFuel;
    std::optional<UIShoes> uiShoes;
    std::optional<UIGrenade> uiGrenade;
    Ref<Animator> fideStart;
};

}  // namespace Varnel::Game
