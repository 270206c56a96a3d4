#include "platform/engine.h"

#include <chrono>

#include "platform/animation/animation_system.h"
#include "platform/audio/audio_system.h"
#include "platform/base/heap_pages.h"
#include "platform/base/random.h"
#include "platform/base/time.h"
#include "platform/input/input_system.h"
#include "platform/physics/physics_system.h"
#include "platform/render/drawing/typesetter.h"
#include "platform/render/gui_system.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_system.h"
#include "platform/scene/needs.h"
#include "platform/scene/project.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"
#include "platform/services/application_system.h"
#include "platform/services/system_language.h"
#include "platform/storage/package.h"
#include "platform/storage/store.h"
#include "platform/storage/user_folder.h"
#include "platform/ui/ui_system.h"

namespace Varnel {
namespace {

/// The data lies beside the program in a build folder, and under share/ once installed.
std::filesystem::path PackagedDataFolder() {
    const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::filesystem::path beside = programFolder / "data";
    return is_directory(beside) ? beside : programFolder.parent_path() / "share/varnel/data";
}

/// Where there is none, the answer is one that cannot be written to: the game runs, and its saves fail.
std::filesystem::path UserFolder() {
    if (std::optional<std::filesystem::path> folder = UserFolderHere("Varnel")) {
        // Made for the user alone. Where it cannot be, the saves say why.
        std::error_code error;
        if (std::filesystem::create_directories(*folder, error)) {
            std::filesystem::permissions(*folder, std::filesystem::perms::owner_all, error);
        }
        return std::move(*folder);
    }
    Log::Warning("There is no folder to save in: neither XDG_DATA_HOME nor HOME names one");
    return "/dev/null/Varnel";
}

uint32_t WallClockTicks() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    return static_cast<uint32_t>(duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count());
}

}  // namespace

EngineOptions EngineOptions::ForThisSystem() {
    return {.dataFolder = PackagedDataFolder(),
            .userFolder = UserFolder(),
            .language = SystemLanguage(),
            .clockTicks = WallClockTicks,
            .hasWindow = true};
}

EngineOptions EngineOptions::Headless(std::filesystem::path userFolder, uint32_t seed) {
    return {.dataFolder = PackagedDataFolder(),
            .userFolder = std::move(userFolder),
            .clockTicks = [ticks = Generator(seed)]() mutable { return ticks.Next(); }};
}

/// Each part may use those above it. The world comes last, so that its objects find all the others as they end.
struct Engine::Parts {
    explicit Parts(const EngineOptions& options)
        : package(options.dataFolder),
          random(options.clockTicks),
          store(options.userFolder),
          application(options.language, options.hasWindow),
          render(options.hasWindow),
          audio(options.hasWindow) {}

    HeapPages heapPages;
    Package package;
    Project project;
    Clock clock;
    RandomSource random;
    Store store;
    ApplicationSystem application;
    InputSystem input;
    RenderSystem render;

    PhysicsSystem physics;

    AudioSystem audio;
    AnimationSystem animation;

    UiSystem ui;
    GuiSystem gui;

    Scheduler scheduler;
    World world;
    /// The world's count of loads when what the scene needs was last read.
    int preparedLoad = 0;
};

Engine::Engine(const EngineOptions& options) : parts(std::make_unique<Parts>(options)) {}

Engine::~Engine() = default;

void Engine::LoadFirstScene() { parts->world.RequestLoad(parts->project.firstScene); }

void Engine::PrepareLoadedScene() {
    Parts& p = *parts;
    if (std::exchange(p.preparedLoad, p.world.LoadCount()) == p.world.LoadCount()) return;
    // What the new scene can bring into play is read now, while it loads, rather than in the frame that first uses
    // it. Its images are decoded apart, for drawing.
    const SceneNeeds needs = SceneNeeds::Of(Scene::Root());
    p.audio.Prepare(needs.sounds);
    p.package.KeepTexts(needs.texts);
    Typesetter::Current().OpenFonts();
}

void Engine::Tick() {
    Parts& p = *parts;
    PrepareLoadedScene();
    p.clock.BeginFrame();
    p.input.BeginFrame();
    p.application.BeginFrame();

    p.scheduler.RunFirstFrames();
    while (p.clock.BeginStep()) {
        p.scheduler.RunSteps();
        p.physics.Step();
        p.input.EndStep();
        p.clock.EndStep();
    }
    p.ui.ProcessEvents();
    p.gui.Update();

    p.scheduler.RunFrames();
    ParticleSystem::AdvanceCoasting();
    p.scheduler.RunRoutines();
    p.animation.Update();
    p.scheduler.RunAfterFrames();
    p.world.EndFrame();
    PrepareLoadedScene();
    p.audio.Update();
    p.heapPages.Follow();
}

}  // namespace Varnel
