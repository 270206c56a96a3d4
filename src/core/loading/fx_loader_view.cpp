/*
 * Changes scenes and can keep an overlay up across the change. LoadScene raises it and notes the
 * target on the surviving instance. Once a scene is in, OnSceneLoaded compares that note with the
 * running scene and starts a routine that polls for the start fade, then takes the overlay down.
 * Meanwhile OnAfterFrame holds the object on the main camera.
 */
#include "core/loading/fx_loader_view.h"

#include "platform/animation/animator.h"
#include "platform/render/camera.h"

namespace Varnel::Game {
namespace {

constexpr std::string_view TAG_START_FADE = "fade_start";
constexpr std::string_view START_FADE_STATE = "Fade_start";
constexpr float POLL_SECONDS = 0.5f;

// The match is case-sensitive and takes any part of the name: "level_1" passes, "menu_main" does
// not, nor would "legend".
bool IsPlayingScene(std::string_view name) {
    return name.find("menu") == std::string_view::npos && name.find("end") == std::string_view::npos;
}

bool HasStartFadeBegun() {
    const Ref<SceneObject> fade = Scene::FindByTag(TAG_START_FADE);
    const Ref<Animator> animator = fade ? fade->Get<Animator>() : nullptr;
    return animator && animator->IsInState(START_FADE_STATE);
}

}  // namespace

void FxLoaderView::Describe(Type<FxLoaderView>& type) { type.Readable("isShow", &FxLoaderView::isShow); }

void FxLoaderView::LoadScene(std::string_view name) {
    // A scene that does not exist is refused, and nothing would lift the overlay again.
    if (const Ref<FxLoaderView> loader = instance(); loader && Scene::Exists(name)) {
        loader->isStartHide = true;
        if (name != currentLevelName() && IsPlayingScene(name)) {
            loader->SetIsShow(true);
            loader->newSceneName = name;
        }
    }
    Scene::Load(name);
}

void FxLoaderView::OnCreate() {
    SingleDontDestroy::OnCreate();
    if (!IsDestroyed()) show = Object().Child(0);
}

void FxLoaderView::OnSceneLoaded() {
    if (isStartHide && newSceneName == currentLevelName()) Start(HideAtStartFade());
}

Routine FxLoaderView::HideAtStartFade() {
    while (!HasStartFadeBegun()) co_await Wait(POLL_SECONDS);
    isStartHide = false;
    // Hides at least once, then looks again half a second later and repeats if the overlay has
    // been raised in between.
    do {
        SetIsShow(false);
        co_await Wait(POLL_SECONDS);
    } while (isShow());
}

void FxLoaderView::SetIsShow(bool value) {
    if (show) show->SetActive(value);
}

void FxLoaderView::OnAfterFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    Object().SetPosition({Vec2(camera->Object().Position()), 0});
    Object().ShareInterpolation(camera->Object());
}

VARNEL_REGISTER(FxLoaderView);

}  // namespace Varnel::Game
