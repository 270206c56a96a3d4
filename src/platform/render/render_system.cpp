#include "platform/render/render_system.h"

#include <algorithm>

#include "platform/render/drawing/overlays.h"
#include "platform/render/gui_system.h"
#include "platform/render/window/window.h"
#include "platform/ui/ui_system.h"

namespace Varnel {

RenderSystem::RenderSystem(bool hasWindow) {
    if (!hasWindow) return;
    window = std::make_unique<Window>(settings.resolution);
    window->SetVSync(settings.vSyncCount > 0);
}

RenderSystem::~RenderSystem() = default;

void RenderSystem::Draw() {
    if (!window) return;
    if (std::exchange(drawnScene, Scene::Name()) != Scene::Name()) images.KeepSceneImages();
    window->Show([this](Rasterizer& raster) { Compose(raster); });
}

Bitmap RenderSystem::TakeShot() {
    Bitmap shot(RoundToInt(Display::Size().x), RoundToInt(Display::Size().y));
    SoftwareRasterizer raster(/*isForOnePicture=*/true);
    raster.Begin(shot.Rows());
    Compose(raster);
    return shot;
}

int RenderSystem::FramesPerPicture() const {
    const int refreshRate = window && settings.vSyncCount > 1 ? window->RefreshRate() : 0;
    if (refreshRate <= 0) return 1;
    return std::max(
        1, RoundToInt(static_cast<float>(settings.vSyncCount) / static_cast<float>(refreshRate) / Time::FRAME));
}

void RenderSystem::Compose(Rasterizer& raster) {
    stage.Draw(raster);
    if (areOutlinesVisible) DrawOutlines(raster);
    ScreenPainter painter(raster);
    UiSystem::Current().Paint(painter);
    GuiSystem::Current().Draw(raster);
    typesetter.Age();
}

}  // namespace Varnel
