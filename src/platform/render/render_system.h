#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "platform/render/display.h"
#include "platform/render/drawing/image_library.h"
#include "platform/render/drawing/typesetter.h"
#include "platform/render/software/band_workers.h"
#include "platform/render/stage.h"

namespace Varnel {

class Window;

/// Puts the picture together: the cameras' views, the outlines, the interface, and the immediate GUI on top.
class RenderSystem : public Service<RenderSystem> {
public:
    /// What the game has asked of the display; see Display.
    struct Settings {
        Resolution resolution{1280, 720};
        bool isFullScreen = false;
        int vSyncCount = 1;
    };

    /// Raises an error with a one-line reason when a window is wanted and cannot be had.
    explicit RenderSystem(bool hasWindow);
    ~RenderSystem();

    /// Shows the present frame in the window, if there is one.
    void Draw();
    /// Shows the last picture once more, as while a scene gets ready.
    void ShowAgain();
    /// Starts decoding what the scene may show: its renderers, the inactive ones too, and the interface that is up.
    /// Frees the other images. Called again for the same load, it adds what the scene has gained and frees nothing.
    void PrepareScene();
    /// Whether what PrepareScene started is done, so that drawing will not wait for it.
    bool IsSceneReady() const { return images.AreKeptImagesReady(); }
    /// The present frame, drawn afresh. It needs no window.
    Bitmap TakeShot(BandWorkers& workers = BandWorkers::Shared());
    /// As a PNG. Raises an error when the file cannot be written.
    void SaveShot(const std::filesystem::path& path) { TakeShot().Save(path); }
    void SetOutlinesVisible(bool visible) { areOutlinesVisible = visible; }

    /// Null when headless.
    Window* OpenWindow() const { return window.get(); }
    /// Draws the present frame with `raster`, which has begun a picture, as the window does.
    void Compose(Rasterizer& raster);
    /// More than one when the picture is to wait for several vertical blanks.
    int FramesPerPicture() const;

    Settings settings;

private:
    std::unique_ptr<Window> window;
    ImageLibrary images;
    Typesetter typesetter;
    Stage stage;
    int preparedLoad = -1;
    /// The library's templates and the images that the scene's load has gathered, so that the look after its first
    /// frames only adds to them.
    std::set<const SceneObject*> preparedTemplates;
    std::vector<Image*> preparedImages;
    bool isFirstPicture = false;
    bool areOutlinesVisible = false;
};

}  // namespace Varnel
