#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/display.h"
#include "platform/render/software/software_rasterizer.h"
#include "platform/render/window/gpu_rasterizer.h"

namespace Varnel {

/// The game's window, drawn by the graphics card if there is one and by the processor if not.
class Window {
public:
    /// Hidden until Reveal, so that it can be set up unseen. Raises an error with a one-line reason when there is no
    /// display.
    explicit Window(Resolution size);

    SDL_Window* Handle() const { return handle.get(); }
    Vec2 PixelSize() const;
    Resolution Size() const;
    /// Of the display that it is on, in no order. The first is the desktop's.
    std::vector<Resolution> DisplayModes() const;
    /// Pictures a second; 0 if unknown.
    int RefreshRate() const;
    void Resize(Resolution size, bool fullScreen);
    void Reveal() { SDL_ShowWindow(Handle()); }
    void SetVSync(bool isOn);

    /// Has `draw` make a picture, and shows it. Nothing is drawn while the window is out of sight.
    void Show(const std::function<void(Rasterizer&)>& draw);
    /// Puts the last picture on the screen again. Drawn by the card, the screen keeps it anyway.
    void ShowAgain();

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video();
    };

    void Open(Resolution size);
    void ShowFromProcessor(const std::function<void(Rasterizer&)>& draw);

    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> handle{nullptr, SDL_DestroyWindow};
    std::unique_ptr<GpuRasterizer> gpu;
    /// Made at the first picture that the processor draws, so that a window drawn by the card starts no threads.
    std::optional<SoftwareRasterizer> software;
    bool hasShown = false;
};

}  // namespace Varnel
