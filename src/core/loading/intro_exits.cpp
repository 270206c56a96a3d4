/*
 * Leaves the running scene through FxLoaderView::LoadScene. The base class starts the virtual
 * WaitAndLoad on its first frame, so the derived class changes just how the wait ends: it watches
 * for a press as well as the clock.
 */
#include "core/loading/intro_exits.h"

#include "core/loading/confirm_press.h"
#include "core/loading/fx_loader_view.h"
#include "platform/input/input.h"
#include "platform/scene/checker.h"

namespace Varnel::Game {

void FxChoiceSceneLoad::Describe(Type<FxChoiceSceneLoad>& type) {
    type.Setting("sceneName", &FxChoiceSceneLoad::sceneName).Setting("time", &FxChoiceSceneLoad::time);
}

void FxChoiceSceneLoad::OnCheck(Checker& checker) const {
    if (!Scene::Exists(sceneName)) checker.Fail(*this, fmt::format("leads to the unknown scene \"{}\"", sceneName));
}

void FxChoiceSceneLoad::OnFirstFrame() {
    Input::SetCursorVisible(false);
    Start(WaitAndLoad());
}

Routine FxChoiceSceneLoad::WaitAndLoad() {
    co_await Wait(time);
    FxLoaderView::LoadScene(sceneName);
}

void FxTimeOrFireToLoadScene::Describe(Type<FxTimeOrFireToLoadScene>& type) {
    type.Base<FxChoiceSceneLoad>().Setting("isFireActive", &FxTimeOrFireToLoadScene::isFireActive);
}

Routine FxTimeOrFireToLoadScene::WaitAndLoad() {
    const float deadline = Time::Now() + time;
    // The press is tested before the first wait, so one in the starting frame counts. With a time
    // of 0 the loop still waits once.
    while (!IsSkipped()) {
        co_await Wait(0);
        if (Time::Now() >= deadline) break;
    }
    FxLoaderView::LoadScene(sceneName);
}

bool FxTimeOrFireToLoadScene::IsSkipped() const {
    const Ref<IConfirmPress> bindings = provider<IConfirmPress>;
    // Without a provider, Return alone can skip.
    return isFireActive && (Input::WentDown(Key::Return) || (bindings && bindings->IsJumpPressDown()));
}

VARNEL_REGISTER(FxChoiceSceneLoad);
VARNEL_REGISTER(FxTimeOrFireToLoadScene);

}  // namespace Varnel::Game
