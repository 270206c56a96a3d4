#include "platform/render/render_system.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/render/display_choice.h"
#include "platform/render/drawing/overlays.h"
#include "platform/render/gui_system.h"
#include "platform/render/renderer.h"
#include "platform/render/window/window.h"
#include "platform/scene/needs.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_system.h"

namespace Varnel {

RenderSystem::RenderSystem(bool hasWindow) {
    const std::optional<DisplayChoice> choice = DisplayChoice::Load();
    if (choice) {
        settings.resolution = choice->resolution;
        settings.isFullScreen = choice->isFullScreen;
    }
    if (!hasWindow) return;
    window = std::make_unique<Window>(settings.resolution);
    // As after a move to a smaller screen: a window larger than the desktop could not be seen whole.
    const Resolution desktop = window->DisplayModes().front();
    if (settings.resolution.width > desktop.width || settings.resolution.height > desktop.height) {
        if (choice) {
            Log::Info(
                "The window of {}x{} chosen last is larger than the desktop of {}x{}, so it opens as at first "
                "start",
                settings.resolution.width, settings.resolution.height, desktop.width, desktop.height);
        } else {
            Log::Info("The window of {}x{} that opens at first start is larger than the desktop of {}x{}",
                      settings.resolution.width, settings.resolution.height, desktop.width, desktop.height);
        }
        settings.resolution = Settings{}.resolution;
        settings.isFullScreen = false;
        window->Resize(settings.resolution, false);
    }
    if (settings.isFullScreen) window->Resize(desktop, true);
    window->SetVSync(settings.vSyncCount > 0);
    window->Reveal();
}

RenderSystem::~RenderSystem() = default;

void RenderSystem::Draw() {
    if (!window) return;
    // Again after the first frames, which may have added to the scene.
    if (preparedLoad != World::Current().LoadCount() || std::exchange(isFirstPicture, false)) PrepareScene();
    window->Show([this](Rasterizer& raster) { Compose(raster); });
}

void RenderSystem::ShowAgain() {
    if (window) window->ShowAgain();
}

void RenderSystem::PrepareScene() {
    isFirstPicture = preparedLoad != World::Current().LoadCount();
    preparedLoad = World::Current().LoadCount();
    if (isFirstPicture) {
        preparedTemplates.clear();
        preparedImages.clear();
    }
    // Everything that the scene can show: its renderers, the inactive ones too, those of the templates that its
    // settings name, followed through, and every sprite that a setting of any of them names, as the interface's do.
    // A template's tree does not change, so one gathered for this load is not walked again.
    const SceneNeeds needs = SceneNeeds::Of(Scene::Root(), preparedTemplates);
    std::vector<Image*>& used = preparedImages;
    const auto listRenderers = [&used](const SceneObject& tree) {
        tree.Walk([&used](const SceneObject& object) {
            for (const Ref<Renderer>& renderer : object.GetAll<Renderer>()) renderer->ListImages(used);
            return true;
        });
    };
    listRenderers(Scene::Root());
    for (const SceneObject* original : needs.templates) listRenderers(*original);
    for (const Sprite& sprite : needs.sprites) used.push_back(sprite.Region()->image);
    for (const Texture& texture : needs.textures) used.push_back(texture.Source());
    std::ranges::sort(used);
    used.erase(std::ranges::unique(used).begin(), used.end());
    images.KeepOnly(used);
    // An object of the scene that serves as a template may change before it is copied, and may be destroyed and its
    // memory taken by another, so only the library's trees, which stay as they are, are passed over next time.
    preparedTemplates = needs.Reached();
    std::erase_if(preparedTemplates, [](const SceneObject* original) { return original->IsInside(Scene::Root()); });
}

Bitmap RenderSystem::TakeShot(BandWorkers& workers) {
    Bitmap shot(RoundToInt(Display::Size().x), RoundToInt(Display::Size().y));
    SoftwareRasterizer raster(&workers, /*isForOnePicture=*/true);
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
    raster.Finish();
    typesetter.Age();
}

}  // namespace Varnel
