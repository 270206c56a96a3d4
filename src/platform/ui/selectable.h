#pragma once

#include <optional>

#include "platform/scene/bound_event.h"
#include "platform/ui/widgets.h"

namespace Varnel {

enum class MoveDirection { none, left, up, right, down };

/// How a Selectable is drawn in one of its states. It changes nothing in the scene, so code and clips keep their say.
struct SelectableLook {
    static void Describe(Type<SelectableLook>& type);

    /// Stands in for the sprite of the UiImage on the selectable's own object.
    Sprite sprite;
    /// Multiplies all colours on and below the object.
    Color tint;
    /// Stands in for the colour of the texts, which also lose their outline.
    std::optional<Color> textColor;
    float scale = 1;
};

/// What the event system can select. Its handlers answer whether they used the event.
class Selectable : public Component {
public:
    /// Settings: interactable, navigable (true), left, up, right, down (explicit neighbours), horizontal and vertical
    /// (false: no moves along that axis), the looks selected, pressed and disabled, marker (an object shown while
    /// selected or hovered), onSelect, onDeselect, onCancel. Readable: isSelected. Operations: Select,
    /// SetInteractable(bool).
    static void Describe(Type<Selectable>& type);

    /// Its own flag and those of the canvas groups above it.
    bool IsInteractable() const;
    /// Whether moves and the pointer may select it.
    bool IsNavigable() const { return navigable; }
    bool IsSelected() const { return isSelected; }
    void Select();
    Ref<Selectable> Neighbour(MoveDirection direction) const;
    /// The look of its present state, with the scale on its way there.
    SelectableLook Look() const;

    virtual bool OnMove(MoveDirection direction);
    virtual bool OnSubmit() { return false; }
    virtual bool OnCancel();
    virtual bool OnUpdateSelected() { return false; }

    bool interactable = true;

protected:
    /// Shows the pressed look for a moment.
    void Flash();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class EventSystem;
    friend class PointerInputModule;

    // Points are on the screen.
    virtual void OnPointerDown(Vec2) {}
    virtual void OnPointerDrag(Vec2) {}
    virtual void OnPointerClick() { OnSubmit(); }

    void OnAfterFrame() override;
    void SetInteractable(bool value) { interactable = value; }
    void SetSelected(bool value);
    bool IsHighlighted() const { return isSelected || isHovered; }
    const SelectableLook& StateLook() const;
    Ref<Selectable> NamedNeighbour(MoveDirection direction) const;
    Ref<Selectable> NearestNeighbour(MoveDirection direction) const;

    bool navigable = true;
    bool horizontal = true;
    bool vertical = true;
    Ref<Selectable> left, up, right, down;
    SelectableLook selectedLook, pressedLook, disabledLook;
    Ref<SceneObject> marker;
    BoundEvent onSelect, onDeselect, onCancel;

    bool isSelected = false;
    bool isHovered = false;
    bool isHeld = false;
    float flashSeconds = 0;
    float shownScale = 1;
};

class Button : public Selectable {
public:
    static void Describe(Type<Button>& type);

    bool OnSubmit() override;

    BoundEvent onClick;
};

class Toggle : public Selectable {
public:
    /// Settings: isOn, mark and offMark (the objects shown while on and off), onValueChanged (given the bool).
    /// Operation: SetOn(bool).
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return isOn; }
    /// Raises onValueChanged if the value differs.
    void SetOn(bool value);
    /// Shows a value that comes from elsewhere, such as the stored preferences: no one is told.
    void SetOnWithoutNotify(bool value);

    bool OnSubmit() override;

private:
    void OnCreate() override { Show(); }
    void OnSettingChanged() override { Show(); }
    void Show();

    bool isOn = false;
    Ref<SceneObject> mark;
    Ref<SceneObject> offMark;
    BoundEvent onValueChanged;
};

/// Runs from left to right, across the parent of its handle.
class Slider : public Selectable {
public:
    /// Settings: value, min, max, step, fill and handle (objects that show the value), onValueChanged (given the
    /// float). Operation: SetValue(float).
    static void Describe(Type<Slider>& type);

    float CurrentValue() const { return value; }
    /// Raises onValueChanged if the value differs.
    void SetValue(float newValue);
    /// Shows a value that comes from elsewhere, such as the stored preferences: no one is told.
    void SetValueWithoutNotify(float newValue);

    bool OnMove(MoveDirection direction) override;

private:
    void OnCreate() override { Show(); }
    void OnSettingChanged() override { Show(); }
    void OnPointerDown(Vec2 point) override;
    void OnPointerDrag(Vec2 point) override;

    void Show();
    /// Shares run from 0 at `min` to 1 at `max`.
    float Share() const;
    float ShareAt(Vec2 screenPoint) const;
    float StepCount() const;
    void SetNearestStep(float share);

    float value = 0;
    float min = 0;
    float max = 1;
    /// What a move changes the value by, and what dragging rounds it to.
    float step = 0.1f;
    Ref<UiRect> fill;
    Ref<UiRect> handle;
    BoundEvent onValueChanged;
    bool isDragged = false;
};

}  // namespace Varnel
