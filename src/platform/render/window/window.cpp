/*
 * Opens the SDL window and fills it with pictures, through GpuRasterizer or through a software
 * rasterizer that draws for the window's surface. Video has to start SDL's video subsystem before
 * Open can make a window. The constructor then settles which of the two draws, and from there on a
 * null gpu sends Show and ShowAgain down the processor's path. Sizes in Size, DisplayModes and
 * Resize are in window units, while PixelSize counts pixels.
 */
#include "platform/render/window/window.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/render/drawing/bitmap.h"
#include "platform/storage/package.h"

namespace Varnel {

namespace {

constexpr Resolution MIN_SIZE{320, 180};
constexpr std::string_view ICON = "art/ui/icon.png";

// A variable that is unset and one that is set to nothing look the same to the callers.
std::string_view Environment(const char* name) {
    const char* value = SDL_getenv(name);
    return value ? value : "";
}

/// Asking OpenGL itself would load its imitation, which takes a third of a second and much memory.
bool HasGraphicsDevice() {
    // With an error code, exists answers false where it would otherwise throw.
    std::error_code ignored;
    return std::ranges::any_of(std::array{"/dev/dri/renderD128", "/dev/dri/renderD129", "/dev/nvidiactl", "/dev/dxg"},
                               [&ignored](const char* device) { return std::filesystem::exists(device, ignored); });
}

/// Only those that put a window on a screen: left to itself, SDL falls back on one that shows nothing.
std::string VideoDrivers() {
    // A driver that the user names is taken as it is. With both displays set the list is
    // "x11,wayland", and SDL tries them in that order.
    std::string drivers(Environment("SDL_VIDEODRIVER"));
    if (!drivers.empty()) return drivers;
    if (!Environment("DISPLAY").empty()) drivers = "x11";
    if (!Environment("WAYLAND_DISPLAY").empty()) drivers += drivers.empty() ? "wayland" : ",wayland";
    return drivers;
}

void SetIcon(SDL_Window* window, const std::filesystem::path& png) {
    try {
        // Checked before SDL_image gets to decode the file. A refused or unreadable icon leaves
        // the window without one, and the start goes on.
        RequireAllowedPng(png);
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        return;
    }
    const SurfacePtr icon(IMG_Load(png.c_str()));
    if (icon) SDL_SetWindowIcon(window, icon.get());
}

}  // namespace

Window::Video::Video() {
    const std::string drivers = VideoDrivers();
    if (drivers.empty()) throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    // At a lower priority the environment variable would win over the hint. It must be in place
    // before the subsystem starts, which is when SDL picks its driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(fmt::format("no display: {}", SDL_GetError()));
    // X11 takes pixels as they are; SDL would send them through OpenGL.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Here, since images are decoded on several threads later on.
    IMG_Init(IMG_INIT_PNG);
}

// video is declared before the window and the rasterizers, so this runs after they are destroyed.
Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(Resolution size) {
    Open(size);
    const std::string_view wish = Environment("VARNEL_RENDERER");
    // A wish for "gpu" skips both the device test here and the emulation test below, but still
    // ends at the processor if no renderer can be made. "cpu" does not try at all.
    if (wish == "gpu" || (wish != "cpu" && HasGraphicsDevice())) {
        gpu = GpuRasterizer::For(*handle);
        if (!gpu || (wish != "gpu" && gpu->IsEmulated())) {
            // The renderer must go before its window. The window is then made anew, since creating
            // a renderer can alter it, and SDL does not let a window's surface be used alongside a
            // renderer.
            gpu.reset();
            Open(size);
        }
    }
    // Set after the choice above, as a second Open would have lost it along with the first window.
    SDL_SetWindowMinimumSize(Handle(), MIN_SIZE.width, MIN_SIZE.height);
    if (Package::Current().Has(ICON)) SetIcon(Handle(), Package::Current().Locate(ICON));
}

Vec2 Window::PixelSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(Handle(), &width, &height);
    return {width, height};
}

Resolution Window::Size() const {
    Resolution size;
    SDL_GetWindowSize(Handle(), &size.width, &size.height);
    return size;
}

std::vector<Resolution> Window::DisplayModes() const {
    const int display = SDL_GetWindowDisplayIndex(Handle());
    SDL_DisplayMode mode{};
    // The list thus has at least one entry, which Resize relies on when it takes the front.
    if (SDL_GetDesktopDisplayMode(display, &mode) != 0) return {Size()};
    std::vector<Resolution> modes{{mode.w, mode.h}};
    for (int i = 0; i < SDL_GetNumDisplayModes(display); ++i) {
        // Sizes can repeat, as SDL lists a mode for each refresh rate.
        if (SDL_GetDisplayMode(display, i, &mode) == 0) modes.push_back({mode.w, mode.h});
    }
    return modes;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    // If the call fails, the zeroed mode makes the answer 0.
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(Handle()), &mode);
    return mode.refresh_rate;
}

void Window::Resize(Resolution size, bool fullScreen) {
    if (!fullScreen) {
        // Full screen is left first, so that Size below is the window's own. If that already fits,
        // the window stays where the user put it.
        SDL_SetWindowFullscreen(Handle(), 0);
        if (size == Size()) return;
        const int centered = SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(SDL_GetWindowDisplayIndex(Handle()), 0));
        SDL_SetWindowSize(Handle(), size.width, size.height);
        SDL_SetWindowPosition(Handle(), centered, centered);
        return;
    }
    const std::vector<Resolution> modes = DisplayModes();
    // On a desktop of 1920 by 1080, a listed 1280 by 720 switches the display's mode. The
    // desktop's own size, or one that is not listed, gets full screen at the desktop's mode.
    const bool isOtherMode = size != modes.front() && std::ranges::find(modes, size) != modes.end();
    const SDL_DisplayMode mode{.w = size.width, .h = size.height};
    // The steps run from left to right, and the first that fails leads to the desktop's mode.
    if (!isOtherMode || SDL_SetWindowDisplayMode(Handle(), &mode) != 0 ||
        SDL_SetWindowFullscreen(Handle(), SDL_WINDOW_FULLSCREEN) != 0) {
        SDL_SetWindowFullscreen(Handle(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
}

void Window::SetVSync(bool isOn) {
    if (gpu) gpu->SetVSync(isOn);
}

void Window::Show(const std::function<void(Rasterizer&)>& draw) {
    if (SDL_GetWindowFlags(Handle()) & SDL_WINDOW_MINIMIZED) return;
    if (!gpu) return ShowFromProcessor(draw);
    gpu->Begin();
    draw(*gpu);
    gpu->Present();
}

void Window::ShowAgain() {
    // Before the first picture there is no surface to put up, hence hasShown.
    if (!gpu && hasShown && !(SDL_GetWindowFlags(Handle()) & SDL_WINDOW_MINIMIZED)) SDL_UpdateWindowSurface(Handle());
}

void Window::Open(Resolution size) {
    // The new window is made before reset destroys the old one. If it cannot be made, the old one
    // is gone as well.
    handle.reset(SDL_CreateWindow("Varnel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!handle) throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
}

void Window::ShowFromProcessor(const std::function<void(Rasterizer&)>& draw) {
    // Fetched for each picture, because a resize makes the earlier surface invalid.
    SDL_Surface* surface = SDL_GetWindowSurface(Handle());
    if (!surface) throw std::runtime_error(fmt::format("cannot draw in the window: {}", SDL_GetError()));
    if (!software) software.emplace(&BandWorkers::Shared());
    const Uint32 format = surface->format->format;
    // Both formats lay out colours as Pixel does, so drawing goes straight into the surface.
    // Others take a detour through a bitmap, which the blit converts.
    if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) {
        // The pitch is in bytes and may include padding: 5504 bytes make a stride of 1376 pixels,
        // even if the surface is 1366 wide.
        const int stride = surface->pitch / static_cast<int>(sizeof(Pixel));
        software->Begin({static_cast<Pixel*>(surface->pixels), surface->w, surface->h, stride});
        draw(*software);
    } else {
        Bitmap picture(surface->w, surface->h);
        software->Begin(picture.Rows());
        draw(*software);
        SDL_BlitSurface(picture.AsSurface().get(), nullptr, surface, nullptr);
    }
    SDL_UpdateWindowSurface(Handle());
    hasShown = true;
}

}  // namespace Varnel
