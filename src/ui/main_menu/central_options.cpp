/*
 * Forwards the main menu's button presses to MenuManager, which stacks panels and changes scenes,
 * or quits the application. Opening the campaign takes a second step, in which StateSelected
 * chooses a button on the new panel.
 */
#include "ui/main_menu/central_options.h"

#include "platform/services/application.h"
#include "ui/main_menu/campaign.h"
#include "ui/menu/menu_manager.h"

namespace Varnel::Game {

VARNEL_REGISTER(CentralOptions);
VARNEL_REGISTER(Options);

void CentralOptions::Describe(Type<CentralOptions>& type) {
    type.Operation("OnButtonStartCampain", &CentralOptions::OnButtonStartCampain)
        .Operation("OnButtonStoreHouse", &CentralOptions::OnButtonStoreHouse)
        .Operation("OnButtonOptions", &CentralOptions::OnButtonOptions)
        .Operation("OnButtonExit", &CentralOptions::OnButtonExit);
}

void CentralOptions::OnButtonStartCampain(Ref<Menu> panel) {
    // The panel must be opened first: the delayed selection is dropped if its panel is not open by
    // then, and ShowMenu itself selects nothing on a new panel.
    MenuManager::instance()->ShowMenu(panel);
    if (const auto campaign = panel->Object().Require<StateSelected>("Panel")) campaign->OnCurrentZoneSelect();
}

void CentralOptions::OnButtonStoreHouse(const std::string& levelName) { MenuManager::instance()->LoadScene(levelName); }

void CentralOptions::OnButtonOptions(Ref<Menu> panel) { MenuManager::instance()->ShowMenu(panel); }

void CentralOptions::OnButtonExit() { Application::Quit(); }

void Options::Describe(Type<Options>& type) { type.Operation("OnButtonBack", &Options::OnButtonBack); }

void Options::OnButtonBack() { MenuManager::instance()->Back(); }

}  // namespace Varnel::Game
