#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/ui/selectable.h"

namespace Varnel {

class InputModule;

/// Keeps the selection and lets the input modules on its object work the interface. Switching the object off stops it.
class EventSystem : public Component {
public:
    /// Settings: firstSelected. Readable: selected (its name). Operations: Select(object), ClearSelection.
    static void Describe(Type<EventSystem>& type);

    /// None while the scene has no running event system.
    static Ref<EventSystem> Current();
    /// Every ray-cast target under a screen point, topmost first.
    static std::vector<Ref<SceneObject>> RaycastAll(Vec2 screenPoint);

    Ref<SceneObject> Selected() const { return selected; }
    /// None clears the selection.
    void Select(Ref<SceneObject> target);
    void ClearSelection() { Select(nullptr); }
    /// Clears the selection until the next key, which resumes from it.
    void SetSelectionAside();
    /// Whether something is selected or set aside: true in a menu, false during play.
    bool HasFocus() const { return selected || setAside; }

    // For input modules. Each goes to the selection and answers whether it was used.
    bool SendMove(MoveDirection direction);
    bool SendSubmit();
    bool SendCancel();
    bool SendUpdate();

    Ref<SceneObject> firstSelected;

private:
    friend class UiSystem;

    void OnEnable() override;
    void OnDisable() override;

    void ProcessFrame();
    Ref<InputModule> ChooseModule() const;
    void SwitchTo(InputModule& module);
    void AnnounceSelection();
    /// The selection, if it is in a state to be told anything.
    Ref<Selectable> Receiver() const;

    Ref<SceneObject> selected;
    Ref<SceneObject> setAside;
    /// The one that was last told that it is selected.
    Ref<Selectable> announced;
    Ref<InputModule> activeModule;
    bool hasBegun = false;
    /// The last frame whose presses came before it was last switched back on.
    std::optional<uint64_t> deafUntilFrame;
    bool isSwitching = false;
};

/// None inside the dead zone; otherwise along the larger axis, the vertical one on a tie.
MoveDirection DirectionOf(Vec2 move, float deadZone);

/// One way of working the interface, placed beside the EventSystem. The one that last wanted to is the active one.
/// It processes the very frame in which it is activated. A selection that Deactivate clears is only set aside, and is
/// back before Activate of the next module that is no pointer.
class InputModule : public Component {
public:
    /// Decides between modules that want the same frame.
    enum class Priority { low, normal, high };

    /// Once a frame, active or not, before anything else is asked.
    virtual void Poll() {}
    virtual Priority ActivationPriority() const { return Priority::normal; }
    virtual bool IsPointer() const { return false; }
    virtual bool IsSupported() const { return true; }
    virtual bool WantsToActivate() { return IsRunning(); }
    virtual void Activate() {}
    virtual void Deactivate() {}
    /// Once a frame, while this module is the active one.
    virtual void Process() = 0;
};

/// The mouse and touches.
class PointerInputModule : public InputModule {
public:
    void Poll() override;
    Priority ActivationPriority() const override;
    bool IsPointer() const override { return true; }
    bool WantsToActivate() override;
    void Deactivate() override;
    void Process() override;

private:
    /// A finger or the mouse button, from going down to the frame in which it is lifted.
    struct Press {
        enum class Phase { began, held, ended };

        int finger = 0;
        Vec2 position{0};
        Phase phase = Phase::began;
        Ref<Selectable> target;
    };

    void OnEnable() override;
    void OnDisable() override { Deactivate(); }

    void Hover(Ref<Selectable> target);
    void Begin(Press& press);
    void End(Press& press);
    /// Selects what the player points at, where that is in order.
    bool TrySelect(Selectable& target);

    std::vector<Press> presses;
    Ref<Selectable> hovered;
};

/// Lets a clip steer the selection: by switching this component or its object, or by events.
class UiFocus : public Component {
public:
    /// Settings: target (selected at each enabling; the selection is cleared at disabling).
    /// Operations: Select(object), ClearSelection.
    static void Describe(Type<UiFocus>& type);

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void Select(Ref<SceneObject> chosen);
    void ClearSelection() { Select(nullptr); }

    Ref<SceneObject> target;
};

}  // namespace Varnel
