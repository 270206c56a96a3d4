#pragma once

#include "core/state/states.h"
#include "multiplayer/common/chooser.h"
#include "multiplayer/common/modes_document.h"

namespace Varnel::Game {

/// The carousel of one match type's stages. All carousels share the arrows under their grandparent's child "Levels".
class UIModeLevels : public Chooser {
public:
    UIModeLevels() : Chooser(1.1f) {}
    static void Describe(Type<UIModeLevels>& type);

    int currentLevels() const { return current; }
    void SetCurrentLevels(int index);
    /// Brings the first stage and its statistics on view.
    void FirstView();
    /// The panel switches itself off when it is next idle.
    void HideAllViews() { isHide = true; }
    void HideShowArrow() const;

    MatchTypes type = MatchTypes::death;
    /// Each is named like its stage's scene.
    std::vector<Ref<SceneObject>> levels;

private:
    void OnCreate() override;
    void OnFirstFrame() override { HideShowArrow(); }
    void OnFrame() override { states.Step(); }

    State StIdle();
    State StChangeLeft();
    State StChangeRight();
    State StSelected();
    State StHide();

    SceneObject& Entry() const { return *levels.at(static_cast<size_t>(current)); }
    bool IsOnFirst() const { return current == 0; }
    bool IsOnLast() const { return current + 1 >= std::ssize(levels); }
    void ShowStage(int index);

    Ref<UiImage> arrowLeft, arrowRight;
    States states{this};
    bool isHide = false;
    int current = 0;
};

}  // namespace Varnel::Game
