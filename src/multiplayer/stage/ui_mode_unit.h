#pragma once

#include "core/state/states.h"
#include "platform/scene/bound_event.h"
#include "platform/ui/widgets.h"

namespace Varnel::Game {

class UIModeMatch;

/// One row of an options page, which is its parent. Its children are its value labels, each named by its value;
/// jump shows the next. The row "go" starts the match instead.
class UIModeUnit : public Component {
public:
    static constexpr std::string_view GO = "go";
    static constexpr Color COLOR_ACTIVE{0, 0.49f, 0.3f, 1};

    static void Describe(Type<UIModeUnit>& type);

    /// The row is the current one.
    bool isUsed() const { return isCurrent; }
    void SetIsUsed(bool value);
    Ref<SceneObject> objValue() const { return shownLabel; }
    void SetObjValue(Ref<SceneObject> label);
    /// The name of the label on show; empty without one.
    std::string modeValue() const { return shownLabel ? shownLabel->Name() : ""; }
    /// Changes nothing when no label has that name.
    void SetModeValue(std::string_view value);

    /// "knife", "bestOff", "grenade" or "go".
    std::string nameMode;

private:
    void OnCreate() override;
    void OnFrame() override { states.Step(); }

    State StWait();
    State StIdle();
    State StChange();
    State StSave();
    State StGo();

    void ShowNextLabel();

    Ref<UIModeMatch> parent;
    Ref<UiImage> img;
    Color backupColor;
    /// Raised when the row becomes the current one, and when jump is pressed on it.
    BoundEvent onSelect, onPress;
    std::vector<Ref<SceneObject>> txts;
    Ref<SceneObject> shownLabel;
    States states{this};
    bool isCurrent = false;
    /// The label on show has yet to be handed to the page.
    bool isUnsaved = false;
};

}  // namespace Varnel::Game
