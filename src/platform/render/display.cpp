#include "platform/render/display.h"

#include "platform/render/gui.h"
#include "platform/render/render_system.h"

namespace Varnel {

Vec2 Display::Size() { return {CurrentResolution().width, CurrentResolution().height}; }
std::vector<Resolution> Display::Resolutions() { return {{960, 540}, {1280, 720}, {1600, 900}, {1920, 1080}}; }
Resolution Display::CurrentResolution() { return RenderSystem::Current().settings.resolution; }
void Display::SetResolution(Resolution resolution, bool fullScreen) {
    RenderSystem::Current().settings = {resolution, fullScreen, VSyncCount()};
}
bool Display::IsFullScreen() { return RenderSystem::Current().settings.isFullScreen; }
void Display::SetFullScreen(bool fullScreen) { SetResolution(CurrentResolution(), fullScreen); }
int Display::VSyncCount() { return RenderSystem::Current().settings.vSyncCount; }
void Display::SetVSyncCount(int count) { RenderSystem::Current().settings.vSyncCount = count; }

GuiClient::GuiClient() = default;
GuiClient::~GuiClient() = default;
bool Gui::Button(std::string_view) { return false; }

}  // namespace Varnel
