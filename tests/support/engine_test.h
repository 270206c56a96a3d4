#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/scene/component.h"

namespace Varnel {

/// The tests/ folder of the source tree.
std::filesystem::path TestFolder();

/// Runs the real engine headless, on the packaged data and an empty user folder.
/// An error in the log fails the test, unless the test takes it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Adds to the packaged data, as in AddFile("templates/ball.xml", ...).
    static void AddFile(const std::string& name, std::string text);
    /// Loads a scene from the elements inside its <scene>. When it returns the objects are created and enabled;
    /// their first frames come with the next frame.
    void Load(const std::string& objects, const std::string& sceneName = "test");
    void Frames(int count = 1);
    /// Of real time.
    void Seconds(float seconds);
    /// Runs frames until that many physics steps have passed.
    void Steps(int count = 1);
    /// Starts a new engine on the same user folder, as a second run of the game would; in a window and with sound if
    /// asked, which needs a display.
    void Restart(bool hasWindow = false);

    /// The object at a path from the top, or its component. Raises an error if there is none.
    template <class T = SceneObject>
    static T& At(std::string_view path) {
        return *Scene::Root().Require<T>(path);
    }

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    const std::filesystem::path userFolder;
    std::optional<Engine> engine;

private:
    std::vector<std::string> errors;
    Log::Listener listener;
};

}  // namespace Varnel
