#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/state/singleton.h"
#include "core/state/states.h"
#include "platform/animation/animator.h"
#include "platform/ui/widgets.h"
#include "ui/dialog/dialog_texts.h"

namespace Varnel::Game {

/// One line of a conversation, with the face of its speaker.
struct DialogText {
    static void Describe(Type<DialogText>& type);

    /// The face for the next typed character. Each call moves the talking on.
    Sprite currentImg();

    /// The face at rest, and its frames while it talks.
    Sprite img;
    std::vector<Sprite> imgs;
    /// Characters per frame.
    int imgsSkipCount = 5;
    /// Seconds that the finished line stays.
    float waitTime = 2;
    DialogIDs txtID = DialogIDs::empty;

    size_t currentImgCount = 0;
    int currentSkipCount = 0;
};

/// Shared, because a line that is said again goes on from the frame where its face stopped.
using DialogLines = std::vector<std::shared_ptr<DialogText>>;

/// Types out the queued lines, one after another, in its child "dialogbox".
class UIDialog : public SingleTemp<UIDialog> {
public:
    static void Describe(Type<UIDialog>& type);

    void OnWriteText(const DialogLines& lines);
    /// The line in the system language, or else in English.
    std::optional<std::string> Find(DialogIDs id) const;
    /// The characters to type for a UTF-8 text, with the line breaks that the box's width calls for.
    std::vector<std::string> GetCharsFromTxt(std::string_view text) const;

    bool isDialogAnimShow() const;
    bool isDialogAnimHide() const;

    void OnCheck(Checker& checker) const override;
    /// The table of lines.
    void ListNeeds(Needs& needs) const override;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    /// After the box's animation has moved it.
    void OnAfterFrame() override;

    State StIdle();
    State StShow();
    State StWriteTxt();
    State StWaitToRead();
    State StHide();

    void WaitToRead(float seconds);
    /// By how much `text` is wider and taller than the box allows.
    Vec2 Overflow(std::string_view text) const;
    /// Whether the level-completed screen has begun to come in. It leaves the scene only by a scene change.
    static bool isLevelCompleted();

    /// Seconds per character.
    float timeOutputChar = 0.2f;

    Texts texts;
    Ref<UiImage> img;
    Ref<UiText> txt;
    Ref<Animator> anim;
    std::deque<std::shared_ptr<DialogText>> txts;
    float readingSeconds = 0;
    /// Set once the level-completed screen comes in: the box goes away and stays shut, so that it never covers the
    /// results or the choice.
    bool isShutForLevelEnd = false;
    States state{this};
};

/// Queues its lines in the scene's dialog box each time it is enabled.
class UIDialogActivator : public Component {
public:
    static void Describe(Type<UIDialogActivator>& type);

private:
    void OnCreate() override;
    void OnEnable() override;

    std::vector<DialogText> dialogs;
    DialogLines lines;
};

}  // namespace Varnel::Game
