#pragma once

#include <string>
#include <string_view>

#include "core/state/singleton.h"

namespace Varnel::Game {

/// Every scene change goes through here. Its first child, the loading overlay, covers the way into a new playing
/// scene, until the animator of that scene's object tagged "fade_start" is in the state "Fade_start".
class FxLoaderView : public SingleDontDestroy<FxLoaderView> {
public:
    static void Describe(Type<FxLoaderView>& type);

    /// Reloads, and scenes with "menu" or "end" anywhere in their name, go without the overlay.
    static void LoadScene(std::string_view name);
    /// Never shows the overlay.
    static void Load(std::string_view sceneName) { Scene::Load(sceneName); }
    static const std::string& currentLevelName() { return Scene::Name(); }

    bool isShow() const { return show && show->IsActiveSelf(); }

private:
    void OnCreate() override;
    void OnSceneLoaded() override;
    void OnAfterFrame() override;

    Routine HideAtStartFade();
    void SetIsShow(bool value);

    Ref<SceneObject> show;
    /// The last scene that was loaded with the overlay.
    std::string newSceneName;
    bool isStartHide = false;
};

}  // namespace Varnel::Game
