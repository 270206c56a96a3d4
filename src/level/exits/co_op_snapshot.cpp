/*
 * Keeps a copy of the run under a level's name and offers it as the ICoOpSnapshot service. Each
 * scene load compares names, so a reload of that level keeps the copy and any other scene discards
 * it.
 */
#include "level/exits/co_op_snapshot.h"

#include "core/loading/fx_loader_view.h"
#include "progression/map/map_manager.h"

namespace Varnel::Game {

VARNEL_REGISTER(TeleBtwQuietCoOpStarter);

void TeleBtwQuietCoOpStarter::Describe(Type<TeleBtwQuietCoOpStarter>& type) {
    type.NotPlaced().Readable("levelName", &TeleBtwQuietCoOpStarter::levelName);
}

void TeleBtwQuietCoOpStarter::OnDestroyStarter() {
    if (const Ref<TeleBtwQuietCoOpStarter> snapshot = instance()) snapshot->Object().DestroyNow();
}

TeleBtwQuietCoOpStarter& TeleBtwQuietCoOpStarter::Replace() {
    // The old snapshot has to be gone before the new one is created, since only one instance may
    // live.
    OnDestroyStarter();
    return Scene::Create("SAVE START BTW COOP").Add<TeleBtwQuietCoOpStarter>();
}

void TeleBtwQuietCoOpStarter::SaveStart(const std::string& level) {
    const Ref<MapManager> map = MapManager::instance();
    // Without a map manager a default Run is stored, so SavedStart still answers a run and not
    // null.
    saved = map ? map->CopyOfRun() : Run();
    levelName = level;
}

void TeleBtwQuietCoOpStarter::OnCreate() {
    SingleDontDestroy::OnCreate();
    // The base may have destroyed this object in OnCreate, and such an object must not become the
    // provider.
    if (!IsDestroyed()) provider<ICoOpSnapshot> = this;
}

void TeleBtwQuietCoOpStarter::OnSceneLoaded() {
    if (FxLoaderView::currentLevelName() != levelName) Object().Destroy();
}

}  // namespace Varnel::Game
