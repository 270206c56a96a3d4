#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Varnel {

/// All that the engine takes from outside, so that a run can be repeated exactly.
struct EngineOptions {
    /// The options of a real game: the packaged data, the user's own folder and language, the wall clock, a window.
    static EngineOptions ForThisSystem();
    /// The same data, but no window or sound device, English, and a stand-in clock made from `seed`.
    static EngineOptions Headless(std::filesystem::path userFolder, uint32_t seed);

    std::filesystem::path dataFolder;
    std::filesystem::path userFolder;
    std::string language = "English";
    std::function<uint32_t()> clockTicks;
    bool hasWindow = false;
};

/// Owns the parts of the engine and runs the frame. Only one exists at a time.
class Engine {
public:
    /// Raises an error with a one-line reason when the data or the display cannot be had.
    explicit Engine(const EngineOptions& options);
    ~Engine();

    /// Asks for the scene that data/project.xml names as the first.
    void LoadFirstScene();
    /// One frame of logic, from input to the deferred scene load.
    void Tick();
    /// Ticks and draws in real time until the game quits or `beforeTick` answers false.
    void Run(const std::function<bool()>& beforeTick = {});

private:
    struct Parts;

    /// Reads what a scene that has loaded since the last call can bring into play.
    void PrepareLoadedScene();

    std::unique_ptr<Parts> parts;
};

}  // namespace Varnel
