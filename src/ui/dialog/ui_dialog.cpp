/*
 * Types queued dialog lines into a box, one character at a time, beside a talking face. An
 * activator hands its lines to the box, which appends them to a queue. The state machine, stepped
 * once a frame, brings the box in, types the front line, leaves time to read it, and then either
 * takes the next line or hides the box and idles. Texts are looked up by id and wrapped to the
 * box's width before typing starts. The end of the level empties the queue and closes the box.
 */
#include "ui/dialog/ui_dialog.h"

#include "platform/services/application.h"
#include "platform/storage/text_asset.h"
#include "platform/ui/layout.h"
#include "progression/achievements/achieve_ui.h"
#include "ui/completed/completed_ui.h"

namespace Varnel::Game {

VARNEL_REGISTER(UIDialog);
VARNEL_REGISTER(UIDialogActivator);

namespace {

constexpr std::string_view TABLE_FILE = "text/dialogs.xml";
constexpr std::string_view BOX_CHILD = "dialogbox";
constexpr std::string_view SHOW = "show";
constexpr std::string_view SHOWN_STATE = "Dialog_wait";
constexpr std::string_view HIDDEN_STATE = "Dialog_out";

/// Canvas units by which the text may outgrow its rectangle, either way.
constexpr float OFFSET_TEXT_HEIGHT = 10;
constexpr float FIRST_CHARACTER_DELAY_SECONDS = 0.25f;
constexpr float MISSING_LINE_SECONDS = 0.5f;

// Groups the bytes of a text by character, so that typing never shows half of one. A byte of the
// form 10xxxxxx belongs to the character before it: 0xC3 0xA9 becomes one entry of two bytes. A
// continuation byte at the very start opens its own entry, which keeps back() valid.
std::vector<std::string> SplitCharacters(std::string_view utf8) {
    std::vector<std::string> characters;
    for (const char byte : utf8) {
        const bool isContinuation = (byte & 0xc0) == 0x80;
        if (!isContinuation || characters.empty()) characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}

}  // namespace

void DialogText::Describe(Type<DialogText>& type) {
    type.Setting("img", &DialogText::img)
        .Setting("imgs", &DialogText::imgs)
        .Setting("imgsSkipCount", &DialogText::imgsSkipCount)
        .Setting("waitTime", &DialogText::waitTime)
        .Setting("txtID", &DialogText::txtID);
}

Sprite DialogText::currentImg() {
    if (imgs.empty()) return img;
    const Sprite shown = imgs[currentImgCount];
    // The counter starts at 0, so the very first call shows frame 0 and moves on at once. With
    // imgsSkipCount at 5, frame 1 then serves five characters, frame 2 the next five, and so on
    // round the list.
    if (--currentSkipCount <= 0) {
        currentSkipCount = imgsSkipCount;
        currentImgCount = (currentImgCount + 1) % imgs.size();
    }
    return shown;
}

void UIDialog::Describe(Type<UIDialog>& type) {
    type.Setting("timeOutputChar", &UIDialog::timeOutputChar).Readable("state", &UIDialog::state);
}

void UIDialog::OnWriteText(const DialogLines& lines) { txts.insert(txts.end(), lines.begin(), lines.end()); }

std::optional<std::string> UIDialog::Find(DialogIDs id) const { return texts.Find(id, Application::Language()); }

std::vector<std::string> UIDialog::GetCharsFromTxt(std::string_view text) const {
    std::string wrapped;
    std::string lastLine;
    for (const std::string& character : SplitCharacters(text)) {
        lastLine += character;
        if (character == "\n") {
            wrapped += std::exchange(lastLine, {});
        } else if (Overflow(lastLine).x > 0) {
            // The line breaks after its last space, or before the newest character if it has none.
            // If "hello worl" is too wide, "hello " is closed with a break and "worl" starts the
            // next line; if "abcd" is too wide, "abc" is closed and "d" goes on.
            const size_t space = lastLine.rfind(' ');
            const size_t cut = space != std::string::npos ? space + 1 : lastLine.size() - character.size();
            wrapped += lastLine.substr(0, cut) + '\n';
            lastLine.erase(0, cut);
        }
    }
    // Split again, because the added breaks are now characters that get typed like the others.
    return SplitCharacters(wrapped + lastLine);
}

bool UIDialog::isDialogAnimShow() const { return anim && anim->IsInState(SHOWN_STATE); }

bool UIDialog::isDialogAnimHide() const { return anim && anim->IsInState(HIDDEN_STATE); }

void UIDialog::OnCheck(Checker& checker) const {
    if (const auto box = Object().Find<Animator>(BOX_CHILD)) box->Expect(checker, {SHOW}, {SHOWN_STATE, HIDDEN_STATE});
}

void UIDialog::ListNeeds(Needs& needs) const {
    SingleTemp<UIDialog>::ListNeeds(needs);
    needs.Add(TextAsset::Find(TABLE_FILE));
}

void UIDialog::OnFirstFrame() {
    anim = Require<Animator>(BOX_CHILD);
    if (!anim) return;
    img = anim->Object().Require<UiImage>("facebox");
    txt = anim->Object().Require<UiText>("textbox");
    texts = Texts::FromXML(TextAsset::Find(TABLE_FILE).Text());
    // The states use img and txt unchecked, so they start only when both exist.
    if (img && txt) state.Restart(&UIDialog::StIdle);
}

void UIDialog::OnFrame() {
    // The flag stays set, so this runs once. Lines queued afterwards remain in the queue, because
    // StIdle does not leave while the flag is set.
    if (!isShutForLevelEnd && isLevelCompleted()) {
        isShutForLevelEnd = true;
        txts.clear();
        // A line that is being typed breaks off; the box closes as it would after its last line.
        if (state.isCurrentStateActive()) state.Restart(&UIDialog::StHide);
    }
    state.Step();
}

bool UIDialog::isLevelCompleted() {
    const auto completed = CompletedUI::instance();
    return completed && completed->isComplete();
}

void UIDialog::OnAfterFrame() {
    // The pop-ups of earned achievements hang from the top as well; while the box is out they make room for it.
    if (const auto popUps = AchieveUI::instance()) {
        // A box that is still moving in or out counts as out, so its bounds are passed on anew
        // each frame until it rests hidden.
        if (anim && !isDialogAnimHide()) {
            popUps->KeepClearOf(Placement::Of(anim->Object()).ScreenBounds());
        } else {
            popUps->KeepClearOf(std::nullopt);
        }
    }
}

State UIDialog::StIdle() {
    txt->text.clear();
    img->Object().SetActive(false);
    while (txts.empty() || isShutForLevelEnd) co_yield true;
    state.SetState(&UIDialog::StShow);
}

State UIDialog::StShow() {
    anim->SetBool(SHOW, true);
    // Yielding before the first test gives the animator a frame to act on the flag.
    do {
        co_yield true;
    } while (!isDialogAnimShow());
    // The face shows from this frame on, one before the line begins.
    img->sprite = txts.front()->img;
    img->Object().SetActive(true);
    state.SetState(&UIDialog::StWriteTxt);
}

State UIDialog::StWriteTxt() {
    // The queue must not be empty here; StIdle and StWaitToRead see to that. Taking the line out
    // at once leaves only the lines still to come, so StWaitToRead can tell from an empty queue
    // that this was the last.
    const std::shared_ptr<DialogText> line = std::move(txts.front());
    txts.pop_front();
    const std::optional<std::string> text = Find(line->txtID);
    // A line without text is passed over after a short pause. The box is not cleared first, so an
    // earlier line stays visible meanwhile.
    if (!text) co_return WaitToRead(MISSING_LINE_SECONDS);

    const std::vector<std::string> characters = GetCharsFromTxt(*text);
    txt->text.clear();
    img->sprite = line->img;
    // With the default of 0.2 seconds per character, the first one appears after 0.45 seconds.
    float dueTime = Time::Now() + timeOutputChar + FIRST_CHARACTER_DELAY_SECONDS;
    bool mustScroll = false;
    for (const std::string& character : characters) {
        do {
            co_yield true;
        } while (Time::Now() <= dueTime);
        // Counted from now, not from the last due time, so a slow frame delays the rest of the
        // line instead of making the typing rush to catch up.
        dueTime = Time::Now() + timeOutputChar;
        // The top line goes only when another character follows. From "a\nb\n" the next "c" makes
        // "b\nc", while a text that ends in a break keeps its last lines in view.
        if (mustScroll) txt->text.erase(0, txt->text.find('\n') + 1);
        img->sprite = line->currentImg();
        txt->text += character;
        mustScroll = character == "\n" && Overflow(txt->text).y > 0;
    }
    img->sprite = line->img;
    WaitToRead(line->waitTime);
}

State UIDialog::StWaitToRead() {
    const float endTime = Time::Now() + readingSeconds;
    do {
        co_yield true;
    } while (Time::Now() < endTime);
    // Lines queued while this one was being read follow directly, without the box closing in
    // between.
    state.SetState(txts.empty() ? &UIDialog::StHide : &UIDialog::StWriteTxt);
}

State UIDialog::StHide() {
    anim->SetBool(SHOW, false);
    do {
        co_yield true;
    } while (!isDialogAnimHide());
    state.SetState(&UIDialog::StIdle);
}

void UIDialog::WaitToRead(float seconds) {
    // Set before the change of state, because StWaitToRead works out its end time from it.
    readingSeconds = seconds;
    state.SetState(&UIDialog::StWaitToRead);
}

Vec2 UIDialog::Overflow(std::string_view text) const {
    // A positive component means too large. In a box 200 wide, a text of 205 gives 205 - 10 - 200
    // = -5 and fits, while one of 215 gives 5 and does not.
    return txt->Measure(text) - OFFSET_TEXT_HEIGHT - Placement::Of(txt->Object()).area.Size();
}

void UIDialogActivator::Describe(Type<UIDialogActivator>& type) {
    type.Setting("dialogs", &UIDialogActivator::dialogs);
}

void UIDialogActivator::OnCreate() {
    // Copied once, so that each enabling queues the same objects. The talking frames advance in
    // these copies, not in the configured dialogs.
    for (const DialogText& dialog : dialogs) lines.push_back(std::make_shared<DialogText>(dialog));
}

void UIDialogActivator::OnEnable() {
    // Without a dialog box in the scene the lines are dropped. A box that has not had its first
    // frame yet keeps them queued.
    if (const auto box = UIDialog::instance()) box->OnWriteText(lines);
}

}  // namespace Varnel::Game
