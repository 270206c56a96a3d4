/*
 * Lets the menu continue the stored game. The button asks isSavePoint on its first frame, and its
 * OnContinue leads to OnLoadContinue. Both go through SavedGame, so the test that enables the
 * button also guards the loading.
 */
#include "progression/checkpoint/save_datas_manager.h"

#include "platform/ui/selectable.h"
#include "progression/checkpoint/save_point_data.h"
#include "progression/services.h"

namespace Varnel::Game {

VARNEL_REGISTER(SaveDatasManager);
VARNEL_REGISTER(UIContinueSavePoint);

namespace {

/// Only the campaign's levels are saved, so a document that names another scene is no saved game.
std::optional<SavePoint> SavedGame() {
    std::optional<SavePoint> stored = SavePoint::Load();
    const Ref<ICampaign> campaign = provider<ICampaign>;
    if (!stored || stored->isDefault || !campaign || !campaign->IsCampaignLevel(stored->levelName)) return std::nullopt;
    return stored;
}

}  // namespace

void SaveDatasManager::Describe(Type<SaveDatasManager>& type) {
    type.Readable("isSavePoint", &SaveDatasManager::isSavePoint);
}

bool SaveDatasManager::isSavePoint() const { return SavedGame().has_value(); }

void SaveDatasManager::OnLoadContinue() {
    const std::optional<SavePoint> saved = SavedGame();
    if (!saved) return;
    // This comes before the load, because the checkpoint restores its level from OnSceneLoaded.
    // For a record of a level's start it makes none, and the level is just loaded.
    SavePointData::MakeCheckpoint(*saved);
    if (const Ref<IMenuFrame> menu = provider<IMenuFrame>) menu->LoadScene(saved->levelName);
}

void SaveDatasManager::OnCreate() {
    SingleDontDestroy::OnCreate();
    // SavedGame refuses the placeholder by its isDefault, so there is still nothing to continue
    // afterwards.
    if (!SavePoint::Load()) SavePoint::SavePointDefault();
}

void UIContinueSavePoint::Describe(Type<UIContinueSavePoint>& type) {
    type.Operation("OnContinue", &UIContinueSavePoint::OnContinue);
}

void UIContinueSavePoint::OnContinue() {
    if (const Ref<SaveDatasManager> saves = SaveDatasManager::instance()) saves->OnLoadContinue();
}

void UIContinueSavePoint::OnFirstFrame() {
    const Ref<SaveDatasManager> saves = SaveDatasManager::instance();
    if (!saves || !saves->isSavePoint()) return;
    // Nothing here switches the button off, so it relies on the scene to start it that way.
    if (const Ref<Button> button = Require<Button>()) button->interactable = true;
}

}  // namespace Varnel::Game
