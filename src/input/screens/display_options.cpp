/*
 * Drives the buttons that switch full screen and v-sync. A click changes the display at once and
 * starts ChangeButtonTxt, which locks the button, waits, and then writes the caption from the
 * state the display reports by then. The v-sync button also stores its count in Preferency and
 * applies the stored one at its first frame.
 */
#include "input/screens/display_options.h"

#include "input/preferences/preferency.h"
#include "platform/render/display.h"
#include "platform/ui/widgets.h"

namespace Varnel::Game {

VARNEL_REGISTER(UIFullscreen);
VARNEL_REGISTER(UIUnitFullscreen);
VARNEL_REGISTER(UIVSync);

namespace {

constexpr float CAPTION_DELAY_SECONDS = 1;
constexpr float VSYNC_SETTLE_SECONDS = 0.5f;

}  // namespace

Routine DisplayButton::ChangeButtonTxt() {
    lockButton = true;
    co_await Wait(CAPTION_DELAY_SECONDS);
    // A missing child or text costs only the caption; the lock is still released below.
    if (const auto child = Object().Child(0)) {
        if (const auto caption = child->Require<UiText>()) caption->text = Caption();
    }
    lockButton = false;
}

void UIFullscreen::Describe(Type<UIFullscreen>& type) {
    type.Operation("ChangeFullScreen", &UIFullscreen::ChangeFullScreen);
}

void UIFullscreen::ChangeFullScreen() {
    if (lockButton) return;
    Display::SetFullScreen(!Display::IsFullScreen());
    Start(ChangeButtonTxt());
}

std::string UIFullscreen::Caption() const { return Display::IsFullScreen() ? "ON" : "OFF"; }

void UIVSync::Describe(Type<UIVSync>& type) { type.Operation("ChangeVSync", &UIVSync::ChangeVSync); }

// Any count other than 1 and 2 reads as OFF.
std::string UIVSync::ConvertVSyntToString(int count) { return count == 1 ? "ON" : count == 2 ? "HALF" : "OFF"; }

void UIVSync::ChangeVSync() {
    if (lockButton) return;
    const int count = (Display::VSyncCount() + 1) % 2;
    if (const auto preferences = Preferency::instance()) preferences->SetVsync(count);
    Display::SetVSyncCount(count);
    Start(ChangeButtonTxt());
}

std::string UIVSync::Caption() const { return ConvertVSyntToString(Display::VSyncCount()); }

Routine UIVSync::ApplyStored() {
    const auto preferences = Preferency::instance();
    // Left alone if the counts already agree.
    if (preferences && preferences->vsync() != Display::VSyncCount()) Display::SetVSyncCount(preferences->vsync());
    co_await Wait(VSYNC_SETTLE_SECONDS);
    // The caption has its own delay, so it appears about 0.5 + 1 = 1.5 seconds after the start.
    Start(ChangeButtonTxt());
}

}  // namespace Varnel::Game
