#pragma once

#include "platform/scene/bound_event.h"

namespace Varnel {

enum class MoveDirection { none, left, up, right, down };

/// What the event system can select. Its handlers answer whether they used the event.
class Selectable : public Component {
public:
    /// Settings: interactable, navigable (true), left, up, right, down (explicit neighbours), horizontal and vertical
    /// (false: no moves along that axis), the looks and sounds of its states, onSelect, onDeselect, onCancel.
    static void Describe(Type<Selectable>& type);

    /// Its own flag and those of the canvas groups above it.
    bool IsInteractable() const;
    void Select();
    Ref<Selectable> Neighbour(MoveDirection direction) const;

    virtual bool OnMove(MoveDirection direction);
    virtual bool OnSubmit() { return false; }
    virtual bool OnCancel();
    virtual bool OnUpdateSelected() { return false; }

    bool interactable = true;
};

class Button : public Selectable {
public:
    static void Describe(Type<Button>& type);

    BoundEvent onClick;
};

class Toggle : public Selectable {
public:
    /// Settings: isOn, mark (the object shown while on), onValueChanged (given the bool).
    static void Describe(Type<Toggle>& type);

    bool IsOn() const;
    /// Raises onValueChanged if the value differs.
    void SetOn(bool value);
};

class Slider : public Selectable {
public:
    /// Settings: value, min, max, step, fill and handle (objects that show the value), onValueChanged (given the
    /// float).
    static void Describe(Type<Slider>& type);

    float CurrentValue() const;
    /// Raises onValueChanged if the value differs.
    void SetValue(float newValue);
};

}  // namespace Varnel
