/*
 * Opens and closes a panel through its animator's "IsOpen" flag, while the state the animator has
 * reached decides each frame whether the panel takes input.
 */
#include "ui/menu/menu.h"

namespace Varnel::Game {

VARNEL_REGISTER(Menu);

namespace {

constexpr std::string_view IS_OPEN = "IsOpen";
constexpr std::string_view OPEN_STATE = "Open";

}  // namespace

void Menu::Describe(Type<Menu>& type) { type.Readable("IsOpen", &Menu::IsOpen); }

bool Menu::IsOpen() const { return animator && animator->GetBool(IS_OPEN); }

void Menu::SetIsOpen(bool isOpen) {
    if (animator) animator->SetBool(IS_OPEN, isOpen);
}

void Menu::OnCheck(Checker& checker) const {
    // Asks the object for its animator, since the field is filled only in OnCreate.
    if (const auto own = Get<Animator>()) own->Expect(checker, {IS_OPEN}, {OPEN_STATE});
}

void Menu::OnCreate() {
    animator = Require<Animator>();
    canvasGroup = Require<CanvasGroup>();
    if (const auto rect = Get<UiRect>()) rect->ClearOffsets();
}

void Menu::OnFrame() {
    if (!animator || !canvasGroup) return;
    // While the panel plays in, IsOpen is already true but the state is not yet "Open", so input
    // stays off until it arrives.
    canvasGroup->interactable = canvasGroup->blocksRaycasts = animator->IsInState(OPEN_STATE);
}

}  // namespace Varnel::Game
