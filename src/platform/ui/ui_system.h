#pragma once

#include <vector>

#include "platform/base/maths.h"
#include "platform/base/ref.h"
#include "platform/base/service.h"

namespace Varnel {

class Canvas;
class EventSystem;
class Painter;
class Selectable;
class UiGraphic;

/// Knows the running parts of the interface, works it once a frame and draws it.
class UiSystem : public Service<UiSystem> {
public:
    void ProcessEvents();
    void Paint(Painter& painter) const;

    /// The ray-cast targets under a screen point, topmost first.
    std::vector<Ref<UiGraphic>> GraphicsAt(Vec2 screenPoint) const;

    // Each in the order of enabling; the components enter and leave by themselves.
    std::vector<Canvas*> canvases;
    std::vector<Selectable*> selectables;
    std::vector<EventSystem*> eventSystems;

private:
    std::vector<Canvas*> CanvasesFromBack() const;
};

}  // namespace Varnel
