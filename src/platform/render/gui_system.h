#pragma once

#include <memory>

#include "platform/base/service.h"

namespace Varnel {

class Rasterizer;

/// Runs the immediate GUI of the running GuiClients. Until there is one, it holds nothing and does nothing.
class GuiSystem : public Service<GuiSystem> {
public:
    GuiSystem();
    ~GuiSystem();

    /// Once a frame, with or without a window: hands over the mouse and calls the clients.
    void Update();
    /// What the latest Update described.
    void Draw(Rasterizer& raster) const;

private:
    struct Context;

    std::unique_ptr<Context> context;
    bool hasPicture = false;
};

}  // namespace Varnel
