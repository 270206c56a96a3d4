#pragma once

#include <string>
#include <vector>

#include "core/state/singleton.h"
#include "progression/services.h"
#include "ui/menu/menu.h"

namespace Varnel::Game {

/// Opens and closes the panels of a menu scene as a stack, and leaves the scene behind the fade "FADE_IN_menu".
class MenuManager : public SingleTemp<MenuManager>, public IMenuFrame {
public:
    static void Describe(Type<MenuManager>& type);

    /// Leaves the selection alone: follow it with SelectedButton, or keys and pads are stranded on the old panel.
    void ShowMenu(Ref<Menu> menu);
    /// Returns to the panel below and its remembered button. The bottom panel stays.
    void Back();
    /// Selects the button, and has the panel on screen remember it.
    void SelectedButton(Ref<SceneObject> button);
    /// Ignored while a scene change is under way.
    void LoadScene(const std::string& sceneName) override;
    void Exit();

    void OnCheck(Checker& checker) const override;

    /// Set by a panel that handles going back itself.
    bool lockBack = false;

private:
    struct BackPoint {
        void Show() const;
        void Hide() const;
        void SelectButton() const;

        Ref<Menu> MenuVisible;
        Ref<SceneObject> selected;
    };

    void OnCreate() override;
    void OnFirstFrame() override;
    Routine FadeToScene(std::string sceneName);

    Ref<Menu> currentMenu;
    Ref<SceneObject> firstSelected;

    /// The last entry is the panel on screen.
    std::vector<BackPoint> backPath;
    Ref<Animator> fadeOut;
    bool lockLoadScene = false;
};

}  // namespace Varnel::Game
