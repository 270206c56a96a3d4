/*
 * Feeds F5 without a release and watches the scene's objects through references that turn false
 * once their object is gone.
 */
#include "platform/input/input_system.h"
#include "support/engine_test.h"

namespace Varnel::Game {
namespace {

using DeveloperShortcutsTest = EngineTest;

TEST_F(DeveloperShortcutsTest, F5RestartsTheSceneOncePerPress) {
    Load("<object name='aids'><Spadowa/><UNetSystemManager/></object>");
    const Ref<SceneObject> first = &At("aids");
    InputSystem::Current().Feed(KeyEvent{Key::F5, true});
    Frames();
    EXPECT_FALSE(first);
    const Ref<SceneObject> second = &At("aids");
    // F5 is still held, yet no second restart follows.
    Frames(3);
    EXPECT_TRUE(second);
}

}  // namespace
}  // namespace Varnel::Game
