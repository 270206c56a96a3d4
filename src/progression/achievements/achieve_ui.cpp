#include "progression/achievements/achieve_ui.h"

#include "platform/scene/checker.h"
#include "progression/achievements/steam_achieve_manager.h"

namespace Varnel::Game {

VARNEL_REGISTER(AchieveUI);

void AchieveUI::Describe(Type<AchieveUI>& type) { type.Setting("showTime", &AchieveUI::showTime); }

void AchieveUI::OnCheck(Checker& checker) const {
    for (const AchieveNames name : EnumValues<AchieveNames>()) {
        if (!Find(ToText(name))) checker.Fail(*this, "there is no pop-up for " + ToText(name));
    }
}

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
