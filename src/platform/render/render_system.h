#pragma once

#include <filesystem>

#include "platform/render/display.h"
#include "platform/render/drawing/image_library.h"
#include "platform/render/drawing/typesetter.h"
#include "platform/render/stage.h"

namespace Varnel {

struct DisplaySettings {
    Resolution resolution{1280, 720};
    bool isFullScreen = false;
    int vSyncCount = 1;
};

class RenderSystem : public Service<RenderSystem> {
public:
    explicit RenderSystem(bool) {}

    DisplaySettings settings;

private:
    ImageLibrary images;
    Typesetter typesetter;
    Stage stage;
};

}  // namespace Varnel
