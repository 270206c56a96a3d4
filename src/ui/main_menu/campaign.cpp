/*
 * Pages through the campaign's zones and starts the level whose button is pressed. A zone gathers
 * its buttons when it is enabled, and StateSelected switches the old zone off before it switches
 * the new one on. It then refreshes the arrows, waits briefly and selects a button. The wait
 * matters because the level cards unlock buttons in their own first frame.
 */
#include "ui/main_menu/campaign.h"

#include <algorithm>
#include <map>
#include <optional>

#include "ui/main_menu/level_detail_info.h"
#include "ui/menu/menu_manager.h"

namespace Varnel::Game {

VARNEL_REGISTER(Zone);
VARNEL_REGISTER(StateSelected);

namespace {

constexpr float ARROWS_DELAY_SECONDS = 0.25f;
/// Lets the buttons of a zone that has just come up read their records first.
constexpr float SELECTION_DELAY_SECONDS = 0.1f;

/// All the digits of a name, read as one number.
std::optional<int> NumberIn(std::string name) {
    // Digits are joined across gaps, so "Level 1-2" gives 12 and sorts after "Level 3". A name
    // without digits leaves nothing to parse and yields none.
    std::erase_if(name, [](char letter) { return letter < '0' || letter > '9'; });
    int number = 0;
    return TryParse(name, number) ? std::optional(number) : std::nullopt;
}

}  // namespace

void Zone::Describe(Type<Zone>& type) { type.Operation("OnButtonLevel", &Zone::OnButtonLevel); }

void Zone::OnButtonLevel(const std::string& levelName) { MenuManager::instance()->LoadScene(levelName); }

Ref<Button> Zone::selected() const {
    // The buttons are in ascending order, so searching from the back meets the highest unlocked
    // number first: with levels 1 to 3 of 5 interactable, it stops at 3.
    const auto last =
        std::find_if(buttons.rbegin(), buttons.rend(), [](Ref<Button> button) { return button->interactable; });
    return last == buttons.rend() ? nullptr : *last;
}
bool Zone::HoldsLevel(std::string_view sceneName) const {
    return std::ranges::count(Object().GetAllInTree<LevelDetailInfo>(), sceneName,
                              [](const Ref<LevelDetailInfo>& card) { return std::string_view(card->level()); }) > 0;
}

void Zone::OnEnable() {
    // Enabling happens again whenever the zone is paged to, but the buttons are collected just
    // once.
    if (!buttons.empty()) return;
    const Ref<SceneObject> holder = Require("buttons");
    if (!holder) return;

    // Sorts by number and not by text, so 10 follows 9, and keeps both of two levels that share a
    // number.
    std::multimap<int, Ref<Button>> byNumber;
    for (const Ref<SceneObject>& child : holder->Children()) {
        const std::optional<int> number = NumberIn(child->Name());
        if (const Ref<Button> button = child->Get<Button>(); button && number) {
            byNumber.emplace(*number, button);
        } else {
            Log::Error("{}: a level needs a button, and a number in its name", child->Path());
        }
    }
    for (const auto& [number, button] : byNumber) buttons.push_back(button);
}

void StateSelected::Describe(Type<StateSelected>& type) {
    type.Setting("zones", &StateSelected::zones)
        .Setting("buttonLeft", &StateSelected::buttonLeft)
        .Setting("buttonRight", &StateSelected::buttonRight)
        .Readable("currentZone", &StateSelected::currentZone)
        .Operation("OnCurrentZoneSelect", &StateSelected::OnCurrentZoneSelect)
        .Operation("OnButtonZoneLeft", &StateSelected::OnButtonZoneLeft)
        .Operation("OnButtonZoneRight", &StateSelected::OnButtonZoneRight)
        .Operation("OnButtonBack", &StateSelected::OnButtonBack);
}

void StateSelected::SetCurrentZone(int index) {
    // at() throws on an empty list, before clamp could meet an upper bound of -1. If the clamped
    // index is unchanged, the same zone is simply switched on again.
    zones.at(zoneIndex)->Object().SetActive(false);
    zoneIndex = std::clamp(index, 0, static_cast<int>(zones.size()) - 1);
    zones[zoneIndex]->Object().SetActive(true);
    ShowArrows();
}

void StateSelected::OnCurrentZoneSelect() { Start(SelectSoon(buttonRight, buttonLeft)); }

void StateSelected::OnButtonZoneLeft() {
    SetCurrentZone(zoneIndex - 1);
    Start(SelectSoon(buttonLeft, buttonRight));
}

void StateSelected::OnButtonZoneRight() {
    SetCurrentZone(zoneIndex + 1);
    Start(SelectSoon(buttonRight, buttonLeft));
}

void StateSelected::OnButtonBack() { MenuManager::instance()->Back(); }

bool StateSelected::IsCampaignLevel(std::string_view sceneName) const {
    return std::ranges::any_of(zones, [sceneName](const Ref<Zone>& zone) { return zone->HoldsLevel(sceneName); });
}

Routine StateSelected::ShowArrowsSoon() {
    co_await Wait(ARROWS_DELAY_SECONDS);
    ShowArrows();
}

void StateSelected::ShowArrows() const {
    // With three zones, index 0 hides the left arrow and index 2 the right one, since 2 + 1 is not
    // below 3.
    buttonLeft->Object().SetActive(zoneIndex > 0);
    buttonRight->Object().SetActive(zoneIndex + 1 < std::ssize(zones));
}

Routine StateSelected::SelectSoon(Ref<Button> onward, Ref<Button> backward) {
    co_await Wait(SELECTION_DELAY_SECONDS);
    // Zone and arrows are read after the wait, so the choice fits the zone shown by then. Paging
    // left into zone 0 with no level unlocked finds the left arrow hidden and falls back on the
    // right one.
    Ref<Button> choice = zones.at(zoneIndex)->selected();
    if (!choice) choice = onward->Object().IsActiveSelf() ? onward : backward;
    // The panel may have been closed meanwhile, and the selection belongs to another one then.
    const Ref<Menu> panel = Object().GetInParents<Menu>();
    if (!panel || panel->IsOpen()) choice->Select();
}

}  // namespace Varnel::Game
