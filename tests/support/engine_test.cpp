/*
 * Runs the engine headless on a temporary user folder, one per test, and steps it by hand. Tests
 * add files and scenes to the package, load them and advance by frames, seconds or steps; errors
 * logged on the way fail the test at its end.
 */
#include "support/engine_test.h"

#include <cstdlib>

#include "platform/scene/world.h"
#include "platform/storage/package.h"

namespace Varnel {
namespace {

constexpr uint32_t SEED = 1;

std::filesystem::path MakeTemporaryFolder() {
    // mkdtemp writes the final name over the X's, so it needs a string it can change.
    std::string pattern = std::filesystem::temp_directory_path() / "varnel-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

}  // namespace

std::filesystem::path TestFolder() { return VARNEL_TEST_DIR; }

EngineTest::EngineTest()
    : userFolder(MakeTemporaryFolder()), listener([this](Log::Level level, std::string_view text) {
          if (level == Log::Level::error) errors.emplace_back(text);
      }) {
    // The listener already exists here, so errors from the first start are caught too.
    Restart();
}

EngineTest::~EngineTest() {
    // The engine goes first, so errors from its shutdown are still counted and the folder is no
    // longer in use when removed.
    engine.reset();
    EXPECT_THAT(errors, testing::IsEmpty()) << "the game logged errors";
    // The overload with an error code does not throw, as a destructor must not.
    std::error_code ignored;
    std::filesystem::remove_all(userFolder, ignored);
}

void EngineTest::AddFile(const std::string& name, std::string text) {
    Package::Current().AddText(name, std::move(text));
}

void EngineTest::Load(const std::string& objects, const std::string& sceneName) {
    AddFile("scenes/" + sceneName + ".xml", "<scene>" + objects + "</scene>");
    World::Current().Library().KeepOnlyScene("");
    Scene::Load(sceneName);
    World::Current().EndFrame();
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) engine->Tick();
}

void EngineTest::Seconds(float seconds) { Frames(RoundToInt(seconds / Time::FRAME)); }

void EngineTest::Steps(int count) {
    // At scale zero the step count would not rise and the loop below would not end.
    ASSERT_GT(Time::Scale(), 0) << "no steps pass while the game is paused";
    const uint64_t last = Clock::Current().StepCount() + count;
    while (Clock::Current().StepCount() < last) engine->Tick();
}

void EngineTest::Restart(bool hasWindow) {
    EngineOptions options = EngineOptions::Headless(userFolder, SEED);
    options.hasWindow = hasWindow;
    // Destroys the old engine before building the next on the same folder, so stored data carries
    // over.
    engine.emplace(options);
}

}  // namespace Varnel
