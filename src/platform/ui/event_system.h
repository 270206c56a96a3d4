#pragma once

#include <vector>

#include "platform/ui/selectable.h"

namespace Varnel {

/// Keeps the selection and lets the input modules on its object work the interface. Switching the object off stops it.
class EventSystem : public Component {
public:
    /// Settings: firstSelected. Readable: selected (its name). Operations: Select(object), ClearSelection.
    static void Describe(Type<EventSystem>& type);

    /// None while the scene has no running event system.
    static Ref<EventSystem> Current();
    /// Every ray-cast target under a screen point, topmost first.
    static std::vector<Ref<SceneObject>> RaycastAll(Vec2 screenPoint);

    Ref<SceneObject> Selected() const;
    /// None clears the selection.
    void Select(Ref<SceneObject> target);

    // For input modules. Each goes to the selection and answers whether it was used.
    bool SendMove(MoveDirection direction);
    bool SendSubmit();
    bool SendCancel();
    bool SendUpdate();

    Ref<SceneObject> firstSelected;
};

/// None inside the dead zone; otherwise along the larger axis, the vertical one on a tie.
MoveDirection DirectionOf(Vec2 move, float deadZone);

/// One way of working the interface, placed beside the EventSystem. The one that last wanted to is the active one.
class InputModule : public Component {
public:
    virtual bool IsSupported() const { return true; }
    virtual bool WantsToActivate() { return IsRunning(); }
    virtual void Activate() {}
    virtual void Deactivate() {}
    /// Once a frame, while this module is the active one.
    virtual void Process() = 0;
};

/// The mouse and touches.
class PointerInputModule : public InputModule {};

}  // namespace Varnel
