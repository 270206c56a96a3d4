/*
 * Steps through a row of digits, one per second, and calls back at the end. StartCountdown only
 * arms it; OnFrame shows the digits, and StopCountdown drops the callback so that it cannot run.
 */
#include "multiplayer/join/countdown.h"

#include "multiplayer/common/children.h"
#include "platform/base/time.h"

namespace Varnel::Game {

namespace {

constexpr float DIGIT_SECONDS = 1;

}  // namespace

VARNEL_REGISTER(Countdown);

void Countdown::Describe(Type<Countdown>& type) { type.Readable("isActive", &Countdown::isActive); }

void Countdown::StartCountdown(std::function<void()> onEnd) {
    isActive = true;
    endEvent = std::move(onEnd);
    time = 0;
    // Starts at the top index: children "0" to "3" give 3, so the callback runs in the fourth
    // step. With no children this is -1, and the first step ends the countdown.
    activeCount = static_cast<int>(counts.size()) - 1;
}

void Countdown::StopCountdown() {
    endEvent = nullptr;
    isActive = false;
    HideDigits();
}

void Countdown::OnCreate() {
    counts = NumberedChildren(Object(), 0);
    HideDigits();
}

void Countdown::OnFrame() {
    if (!isActive || Time::Now() <= time) return;
    time = Time::Now() + DIGIT_SECONDS;
    HideDigits();
    if (activeCount >= 0) counts[static_cast<size_t>(activeCount)]->SetActive(true);
    if (--activeCount >= 0) return;
    if (endEvent) endEvent();
    isActive = false;
}

void Countdown::HideDigits() const {
    for (const Ref<SceneObject>& digit : counts) digit->SetActive(false);
}

}  // namespace Varnel::Game
