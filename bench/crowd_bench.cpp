// How the logic of a frame grows with the crowd. The level is one pen repeated, so the density stays the same:
// 16 times the enemies and bullets should cost no more than 20 times as much. The instructions keep to that, at about
// 17 times; the time does not, at about 26 times. The largest crowd reaches more memory in a frame than the processor's
// caches hold, so most of what a frame touches comes from memory, and each instruction costs over half as much again.
// Below that the time keeps to the instructions: 160 enemies cost 16.5 times as much as 10. Most of the memory is the
// crowd's hit effects, about 19 in flight for each enemy. Simulated with a last cache level of 16 MB, the largest
// crowd's frames miss it about 31000 times each; with one of 64 MB, almost never (--cache-sim=yes --LL=SIZE,16,64).
// To count the instructions of the measured frames alone, run one size under valgrind --tool=callgrind --smc-check=all
// --collect-atstart=no
// --toggle-collect='Varnel::Game::(anonymous namespace)::MeasuredFrame(Varnel::Game::(anonymous namespace)::Crowd&)'.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <vector>

#include "core/pool/pool_manager.h"
#include "enemies/base/enemy.h"
#include "platform/engine.h"
#include "platform/storage/package.h"
#include "weapons/bullets/bullet_base.h"

namespace Varnel::Game {
namespace {

constexpr std::array<std::string_view, 5> PEN{"riveter", "gunner", "ripper", "turret", "thug"};
/// Units between two enemies.
constexpr float SPACING = 4;
constexpr float STANDING_HEIGHT = 0.69f;
constexpr float SHOT_HEIGHT = 0.8f;
constexpr int SETTLING_FRAMES = 120;
/// Ten seconds of play, the same for every size.
constexpr int MEASURED_FRAMES = 600;

float PlaceOf(size_t index) { return SPACING * (static_cast<float>(index) + 0.5f); }

std::string CrowdScene(size_t count) {
    std::string objects = R"(<object template="pool/all"/>)";
    for (size_t i = 0; i < count; ++i) {
        if (i % PEN.size() == 0) {
            objects += fmt::format(R"(<object template="ground/solid" zone="yard" position="{0} 0" size="{1} 2"/>
                                      <object template="ground/wall" zone="yard" position="{0} 4" size="0.6 4"/>)",
                                   PlaceOf(i) - SPACING / 2, SPACING * PEN.size());
        }
        objects += fmt::format(R"(<object template="enemies/{}" position="{} {}"/>)", PEN[i % PEN.size()], PlaceOf(i),
                               STANDING_HEIGHT);
    }
    objects += fmt::format(R"(<object template="ground/wall" zone="yard" position="{} 4" size="0.6 4"/>)",
                           PlaceOf(count) - SPACING / 2);
    return "<scene>" + objects + "</scene>";
}

/// Enemies that cannot die, and as many bullets, each of which is fired again as soon as it is spent.
class Crowd {
public:
    explicit Crowd(size_t count) : shots(count) {
        Package::Current().AddText("scenes/crowd.xml", CrowdScene(count));
        Scene::Load("crowd");
        engine.Tick();
        engine.Tick();
        enemies = Scene::FindAll<Enemy>();
        for (const Ref<Enemy>& enemy : enemies) enemy->indestructible = true;
        bullet = Template::Named("shots/light_bullet");
    }

    void Frame() {
        for (size_t i = 0; i < shots.size(); ++i) {
            if (!shots[i]) Fire(i);
        }
        engine.Tick();
    }

    bool IsComplete() const {
        return enemies.size() >= shots.size() && std::ranges::all_of(enemies, [](const Ref<Enemy>& enemy) {
                   return enemy && enemy->Object().IsActiveSelf() && enemy->Object().Position().y > 0;
               });
    }

private:
    void Fire(size_t index) {
        const Ref<SceneObject> shot = PoolManager::Instance()->Pull(bullet, {PlaceOf(index) - 1, SHOT_HEIGHT, 0});
        shot->Get<BulletBase>()->SetDirection({-1, 0, 0});
        shots[index] = PoolLease(shot);
    }

    Engine engine{EngineOptions::Headless(std::filesystem::temp_directory_path() / "varnel-bench", 1)};
    Template bullet;
    std::vector<Ref<Enemy>> enemies;
    std::vector<PoolLease> shots;
};

/// Apart from the settling frames, so that instructions can be counted for the measured frames alone.
[[gnu::noinline]] void MeasuredFrame(Crowd& crowd) { crowd.Frame(); }

void CrowdFrame(benchmark::State& state) {
    Crowd crowd(static_cast<size_t>(state.range(0)));
    for (int i = 0; i < SETTLING_FRAMES; ++i) crowd.Frame();
    for ([[maybe_unused]] auto round : state) MeasuredFrame(crowd);
    if (!crowd.IsComplete()) state.SkipWithError("some of the enemies are missing");
}

BENCHMARK(CrowdFrame)->Arg(50)->Arg(200)->Arg(800)->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Varnel::Game
