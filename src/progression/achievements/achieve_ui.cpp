/*
 * Turns the manager's evtSetAchievement into a pop-up that stays on for showTime seconds. The
 * subscription follows enable and disable, and pop-ups are looked up by name, which OnCheck
 * verifies for the whole enum. KeepClearOf shifts this object, and the pop-ups with it, from a
 * rest position noted on the first frame.
 */
#include "progression/achievements/achieve_ui.h"

#include "platform/scene/checker.h"
#include "platform/ui/layout.h"
#include "progression/achievements/steam_achieve_manager.h"

namespace Varnel::Game {

VARNEL_REGISTER(AchieveUI);

namespace {

/// Canvas units between the box and the first pop-up.
constexpr float CLEARANCE = 16;

}  // namespace

void AchieveUI::Describe(Type<AchieveUI>& type) { type.Setting("showTime", &AchieveUI::showTime); }

void AchieveUI::ListNeeds(Needs& needs) const {
    SingleTemp<AchieveUI>::ListNeeds(needs);
    needs.AddShownInPlay(Object());
}

void AchieveUI::OnCheck(Checker& checker) const {
    for (const AchieveNames name : EnumValues<AchieveNames>()) {
        if (!Find(ToText(name))) checker.Fail(*this, "there is no pop-up for " + ToText(name));
    }
}

void AchieveUI::KeepClearOf(std::optional<Rect> screenArea) {
    if (!restPosition) return;
    Vec3 position = *restPosition;
    if (screenArea) {
        // Measured from where the pop-ups rest, so that they follow the box as it slides.
        const Placement now = Placement::Of(Object());
        const float scale = std::abs(now.toScreen.axes[1].y);
        // Takes the current shift back out: screen y grows downwards and local y upwards, so a
        // shift of 10 units down at scale 2 is removed as 20 pixels.
        const float restTop = now.ScreenBounds().y - (restPosition->y - Object().LocalPosition().y) * scale;
        const float overlap = screenArea->Max().y - restTop;
        // At scale 2, with a rest top at 20 and a box ending at 60, the overlap is 40 and the move
        // is 40 / 2 + 16 = 36 units. The scale test prevents a division by zero.
        if (scale > 0 && overlap > 0) position.y -= overlap / scale + CLEARANCE;
    }
    if (position != Object().LocalPosition()) Object().SetLocalPosition(position);
}

void AchieveUI::OnFirstFrame() { restPosition = Object().LocalPosition(); }

void AchieveUI::OnEnable() {
    if (const auto manager = SteamAchieveManager::instance()) {
        manager->evtSetAchievement.Add(this, &AchieveUI::OnAchievement);
    }
}

void AchieveUI::OnDisable() {
    if (const auto manager = SteamAchieveManager::instance()) manager->evtSetAchievement.Remove(this);
}

void AchieveUI::OnAchievement(AchieveNames name) {
    if (const Ref<SceneObject> popUp = Find(ToText(name))) Start(Show(popUp));
}

Routine AchieveUI::Show(Ref<SceneObject> popUp) {
    popUp->SetActive(true);
    co_await Wait(showTime);
    popUp->SetActive(false);
}

}  // namespace Varnel::Game
