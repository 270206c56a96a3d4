// How long the processor takes to draw a frame of a real scene, by the size of the window and the number of threads
// that share the drawing out. The game itself gives a picture as many threads as its work is worth, up to one for
// each core that it may use but one. Only the drawing is timed: the game runs a frame between two pictures, outside
// the time, so that what moves moves. `varnel-bench --benchmark_filter=Drawing` prints the table, in milliseconds a
// frame.

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>
#include <set>
#include <string_view>

#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/display.h"
#include "platform/render/render_system.h"
#include "platform/render/software/software_rasterizer.h"
#include "platform/scene/scene.h"
#include "platform/storage/package.h"

namespace Varnel {
namespace {

constexpr std::array<Resolution, 4> SIZES{{{1280, 720}, {1920, 1080}, {2560, 1440}, {3840, 2160}}};
constexpr int SETTLING_FRAMES = 240;
constexpr int MEASURED_FRAMES = 120;

/// The flying machine's arena, as the busiest fight's script plays it: the machine and both turrets awake, and a
/// player whom nothing can hit.
constexpr std::string_view FIGHT = R"(<scene>
  <use template="levels/kit" zone="tower" start="2 3"/>
  <child path="limits"><object name="main" template="camera/zone" position="0 2.5" width="30" height="4"/></child>
  <object template="ground/built" zone="tower" position="-12 0" size="12 6"/>
  <object template="arenas/flyer"/>
  <object template="ground/built" zone="tower" position="28 0" size="14 6"/>
  <object name="Guy" template="crew/blue" position="8.8 0.7"><Guy fadeDie="/fade_die" direction="right"/></object>
</scene>)";

/// The frames after the flying machine falls apart, in its arena: the camera shakes, turns and zooms while the
/// wreck blows up.
constexpr int WRECK_SETTLING_FRAMES = 10;

enum SceneKind { fight, levelStart, menu, wreck };

/// One engine for all the measurements, since only one may exist at a time.
Engine& TheEngine() {
    static Engine engine(EngineOptions::Headless(std::filesystem::temp_directory_path() / "varnel-drawing-bench", 1));
    return engine;
}

void Prepare(SceneKind kind) {
    Engine& engine = TheEngine();
    static SceneKind loaded{};
    static bool isLoaded = false;
    // The wreck's moments pass, so each measurement starts them anew.
    if (isLoaded && loaded == kind && kind != wreck) return;
    Package::Current().AddText("scenes/drawing_fight.xml", std::string(FIGHT));
    Scene::Load(kind == fight || kind == wreck ? "drawing_fight" : kind == levelStart ? "level_1" : "menu_main");
    engine.Tick();
    if (kind == wreck) {
        const Ref<SceneObject> flyer = Scene::FindByName("flyer");
        if (const Ref<SceneObject> body = flyer ? flyer->Find("body") : nullptr) {
            const Vec3 place = body->Position();
            body->SetActive(false);
            Scene::Instantiate(Template::Named("bosses/flyer/wreck"), place);
        }
        for (int i = 0; i < WRECK_SETTLING_FRAMES; ++i) engine.Tick();
    }
    if (kind == fight) {
        for (std::string_view path : {"flyer/awake", "turrets/turrLeft", "turrets/turrRight"}) {
            if (const Ref<SceneObject> found = Scene::Root().Find(path)) found->SetActive(true);
        }
        if (const Ref<SceneObject> guy = Scene::FindByName("Guy")) {
            for (const Ref<Collider>& collider : guy->GetAll<Collider>()) collider->SetEnabled(false);
        }
    }
    if (kind != wreck) {
        for (int i = 0; i < SETTLING_FRAMES; ++i) engine.Tick();
    }
    loaded = kind;
    isLoaded = true;
}

void Drawing(benchmark::State& state) {
    const auto kind = static_cast<SceneKind>(state.range(0));
    const Resolution size = SIZES.at(static_cast<size_t>(state.range(1)));
    const auto threads = static_cast<int>(state.range(2));
    Prepare(kind);
    Display::SetResolution(size, false);
    Bitmap screen(size.width, size.height);
    BandWorkers workers(threads);
    SoftwareRasterizer raster(&workers);
    for ([[maybe_unused]] auto round : state) {
        raster.Begin(screen.Rows());
        RenderSystem::Current().Compose(raster);
        state.PauseTiming();
        TheEngine().Tick();
        state.ResumeTiming();
    }
    state.SetLabel(fmt::format("{} {}x{} {} threads",
                               kind == fight        ? "fight"
                               : kind == levelStart ? "level"
                               : kind == wreck      ? "wreck"
                                                    : "menu",
                               size.width, size.height, threads));
}

void Sizes(benchmark::internal::Benchmark* bench) {
    const int all = std::max(BandWorkers::UsableCores() - 1, 1);
    std::set<int> counts{1, all};
    for (const int threads : {2, 4}) {
        if (threads < all) counts.insert(threads);
    }
    for (const SceneKind kind : {fight, levelStart, menu, wreck}) {
        for (size_t size = 0; size < SIZES.size(); ++size) {
            for (const int threads : counts) bench->Args({kind, static_cast<int64_t>(size), threads});
        }
    }
}

BENCHMARK(Drawing)->Apply(Sizes)->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Varnel
