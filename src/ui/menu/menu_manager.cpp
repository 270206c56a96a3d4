/*
 * Keeps the opened panels as a stack whose top is on screen, each with the button last chosen on
 * it. Opening a panel closes the one below it, and going back reopens that one and selects its
 * button again. Scene changes run as a routine that waits for the fade to cover the screen before
 * it hands over to FxLoaderView.
 */
#include "ui/menu/menu_manager.h"

#include "core/loading/fx_loader_view.h"
#include "core/loading/names.h"
#include "platform/services/application.h"
#include "platform/ui/event_system.h"
#include "ui/menu/menu_fade.h"

namespace Varnel::Game {

VARNEL_REGISTER(MenuManager);

namespace {

constexpr float FADE_POLL_SECONDS = 0.5f;

}  // namespace

void MenuManager::Describe(Type<MenuManager>& type) {
    type.Setting("currentMenu", &MenuManager::currentMenu)
        .Setting("firstSelected", &MenuManager::firstSelected)
        .Readable("lockBack", &MenuManager::lockBack)
        .Operation("ShowMenu", &MenuManager::ShowMenu)
        .Operation("Back", &MenuManager::Back)
        .Operation("SelectedButton", &MenuManager::SelectedButton)
        .Operation("LoadScene", &MenuManager::LoadScene)
        .Operation("Exit", &MenuManager::Exit);
}

void MenuManager::ShowMenu(Ref<Menu> menu) {
    if (!menu) return;
    if (!backPath.empty()) backPath.back().Hide();
    // The new entry has no button yet, so Show leaves the selection as it is until SelectedButton
    // fills one in.
    backPath.push_back({menu, nullptr});
    backPath.back().Show();
}

void MenuManager::Back() {
    // With the main panel and the options stacked, the options are popped and the main panel
    // returns; with one entry left nothing happens.
    if (lockBack || backPath.size() < 2) return;
    backPath.back().Hide();
    backPath.pop_back();
    backPath.back().Show();
}

void MenuManager::SelectedButton(Ref<SceneObject> button) {
    if (backPath.empty()) return;
    backPath.back().selected = button;
    backPath.back().SelectButton();
}

void MenuManager::LoadScene(const std::string& sceneName) {
    if (!lockLoadScene) Start(FadeToScene(sceneName));
}

void MenuManager::Exit() { Application::Quit(); }

void MenuManager::OnCheck(Checker& checker) const {
    if (const auto fade = Find<Animator>(MENU_FADE)) fade->Expect(checker, {MENU_FADE_START}, {MENU_FADE_COVERED});
}

void MenuManager::OnCreate() {
    SingleTemp::OnCreate();
    // The base call can leave this instance destroyed, and it must not become the provider then.
    if (IsDestroyed()) return;
    provider<IMenuFrame> = this;
    fadeOut = Require<Animator>(MENU_FADE);
}

void MenuManager::OnFirstFrame() {
    // The order matters: SelectedButton stores into the top entry and does nothing on an empty
    // stack.
    ShowMenu(currentMenu);
    SelectedButton(firstSelected);
}

// The name is taken by value, since the routine goes on after the caller's string may be gone.
Routine MenuManager::FadeToScene(std::string sceneName) {
    lockLoadScene = true;
    co_await FadeMenuOut(fadeOut, FADE_POLL_SECONDS, /*isFirstLookAtOnce=*/false);
    lockLoadScene = false;
    FxLoaderView::LoadScene(sceneName);
}

void MenuManager::BackPoint::Show() const {
    if (MenuVisible) MenuVisible->SetIsOpen(true);
    SelectButton();
}

void MenuManager::BackPoint::Hide() const {
    if (MenuVisible) MenuVisible->SetIsOpen(false);
}

void MenuManager::BackPoint::SelectButton() const {
    const auto events = EventSystem::Current();
    if (events && selected) events->Select(selected);
}

}  // namespace Varnel::Game
