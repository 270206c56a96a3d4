/*
 * Two components share OfferScene for their button and differ in the scene name they hand it; a
 * third reloads the running scene by its own name.
 */
#include "core/dev/developer_shortcuts.h"

#include "platform/input/input.h"

namespace Varnel::Game {
namespace {

void OfferScene(std::string_view sceneName) {
    if (Gui::Button("go to test data")) Scene::Load(sceneName);
}

}  // namespace

void Spadowa::OnFrame() {
    if (Input::WentDown(Key::F5)) Scene::Load(Scene::Name());
}

void gotoTestData::OnGui() { OfferScene("test 2"); }

void gotoLevelOne::OnGui() { OfferScene("level_1"); }

VARNEL_REGISTER(Spadowa);
VARNEL_REGISTER(gotoTestData);
VARNEL_REGISTER(gotoLevelOne);
VARNEL_REGISTER(UNetSystemManager);

}  // namespace Varnel::Game
