/*
 * Holds what controls share: whether they can be used, where a move leads and which look they
 * show. Enabled ones stand in the UiSystem's list, which is searched by screen position when no
 * neighbour is named. Select only asks the event system; the answer comes back through
 * SetSelected, which raises the events. The look follows from the current state, with its scale
 * eased from frame to frame.
 */
#include "platform/ui/selectable.h"

#include <algorithm>

#include "platform/ui/event_system.h"
#include "platform/ui/layout.h"
#include "platform/ui/ui_system.h"

namespace Varnel {

VARNEL_REGISTER(Selectable);

namespace {

constexpr float FLASH_SECONDS = 0.1f;
/// The share of the way to a state's scale that one frame covers.
constexpr float SCALE_EASE = 0.35f;
/// What a pixel beside the line of a move costs, against one along it.
constexpr float SIDEWAYS_COST = 3;
/// Among those in line, prefers the one that is straightest ahead.
constexpr float OFF_CENTER_COST = 0.05f;

bool IsHorizontal(MoveDirection direction) {
    return direction == MoveDirection::left || direction == MoveDirection::right;
}

/// How far a move from one screen rectangle to another is; unbounded if `to` does not lie that way.
float MoveCost(Rect from, Rect to, MoveDirection direction) {
    const int axis = IsHorizontal(direction) ? 0 : 1;
    const int side = 1 - axis;
    // Screen y grows downward, so down is the positive direction.
    const float sign = direction == MoveDirection::right || direction == MoveDirection::down ? 1 : -1;
    const Vec2 offset = to.Center() - from.Center();
    // The distance between centres at which the two rectangles just touch, on each axis.
    const Vec2 reach = (from.Size() + to.Size()) / 2.0f;

    const float ahead = sign * offset[axis];
    // The centre must lie ahead by more than half the larger size: between two buttons 100 wide,
    // by more than 50. Slight overlaps are allowed.
    if (ahead <= std::max(from.Size()[axis], to.Size()[axis]) / 2) return UNBOUNDED;
    const float aside = std::abs(offset[side]);
    // Going right between boxes of 100 x 40, an offset of (160, 60) costs 60 + 3 * 20 + 3 = 123.
    // One straight ahead at (200, 0) costs 100 and wins, though it is farther away.
    return ahead - reach[axis] + SIDEWAYS_COST * std::max(aside - reach[side], 0.0f) + OFF_CENTER_COST * aside;
}

}  // namespace

void SelectableLook::Describe(Type<SelectableLook>& type) {
    type.Setting("sprite", &SelectableLook::sprite)
        .Setting("tint", &SelectableLook::tint)
        .Setting("textColor", &SelectableLook::textColor)
        .Setting("scale", &SelectableLook::scale);
}

void Selectable::Describe(Type<Selectable>& type) {
    type.NotPlaced()
        .Setting("interactable", &Selectable::interactable)
        .Setting("navigable", &Selectable::navigable)
        .Setting("horizontal", &Selectable::horizontal)
        .Setting("vertical", &Selectable::vertical)
        .Setting("left", &Selectable::left)
        .Setting("up", &Selectable::up)
        .Setting("right", &Selectable::right)
        .Setting("down", &Selectable::down)
        .Setting("selected", &Selectable::selectedLook)
        .Setting("pressed", &Selectable::pressedLook)
        .Setting("disabled", &Selectable::disabledLook)
        .Setting("marker", &Selectable::marker)
        .Setting("onSelect", &Selectable::onSelect)
        .Setting("onDeselect", &Selectable::onDeselect)
        .Setting("onCancel", &Selectable::onCancel)
        .Readable("isSelected", &Selectable::isSelected)
        .Operation("Select", &Selectable::Select)
        .Operation("SetInteractable", &Selectable::SetInteractable);
}

void Selectable::OnEnable() { UiSystem::Current().selectables.push_back(this); }

void Selectable::OnDisable() {
    std::erase(UiSystem::Current().selectables, this);
    // A control switched off while held or flashing comes back plain. isSelected stays, as it
    // changes only when the event system announces it.
    isHovered = isHeld = false;
    flashSeconds = 0;
    shownScale = 1;
}

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (Ref<SceneObject> above = &Object(); above; above = above->Parent()) {
        const Ref<CanvasGroup> group = above->Get<CanvasGroup>();
        // Groups count from the object itself up to the root, and one that blocks is enough. A
        // fully transparent group blocks as well, while one that is still fading in does not.
        if (group && group->IsEnabled() && (!group->interactable || group->alpha <= 0)) return false;
    }
    return true;
}

void Selectable::Select() {
    if (const Ref<EventSystem> events = EventSystem::Current()) events->Select(&Object());
}

void Selectable::SetSelected(bool value) {
    // Set before the event, so that handlers already see the new state.
    isSelected = value;
    (value ? onSelect : onDeselect).Raise(*this);
}

bool Selectable::OnMove(MoveDirection direction) {
    if (const Ref<Selectable> next = Neighbour(direction)) next->Select();
    // Used even when there is no neighbour that way.
    return true;
}

bool Selectable::OnCancel() {
    // Without a handler the cancel counts as unused, so the caller can act on it instead.
    if (onCancel.IsEmpty() || !IsInteractable()) return false;
    onCancel.Raise(*this);
    return true;
}

Ref<Selectable> Selectable::Neighbour(MoveDirection direction) const {
    if (direction == MoveDirection::none || !(IsHorizontal(direction) ? horizontal : vertical)) return nullptr;

    // A named neighbour that is locked or hidden passes the move on.
    std::vector<const Selectable*> passed{this};
    // If right leads to a locked B, and B's right to C, the move lands on C.
    while (const Ref<Selectable> named = passed.back()->NamedNeighbour(direction)) {
        // `navigable` is not asked here, so a named neighbour can be one that the search by
        // position skips.
        if (named->IsRunning() && named->IsInteractable()) return named;
        // Names that lead back to a control already passed would loop forever.
        if (std::ranges::count(passed, named.Get()) > 0) return nullptr;
        passed.push_back(named);
    }
    // Searches from the last control passed, not from this one, so the move continues beyond a
    // locked neighbour.
    return passed.back()->NearestNeighbour(direction);
}

Ref<Selectable> Selectable::NamedNeighbour(MoveDirection direction) const {
    if (IsHorizontal(direction)) return direction == MoveDirection::left ? left : right;
    return direction == MoveDirection::up ? up : down;
}

Ref<Selectable> Selectable::NearestNeighbour(MoveDirection direction) const {
    const Rect from = Placement::Of(Object()).ScreenBounds();
    Ref<Selectable> nearest;
    float leastCost = UNBOUNDED;
    for (Selectable* other : UiSystem::Current().selectables) {
        if (other == this || !other->navigable || !other->IsInteractable()) continue;
        const float cost = MoveCost(from, Placement::Of(other->Object()).ScreenBounds(), direction);
        // Also drops controls that do not lie that way, whose cost is UNBOUNDED. On a tie the one
        // enabled first stays.
        if (cost >= leastCost) continue;
        leastCost = cost;
        nearest = other;
    }
    return nearest;
}

void Selectable::Flash() { flashSeconds = FLASH_SECONDS; }

void Selectable::OnAfterFrame() {
    // Unscaled time lets the flash run out even while game time stands still.
    flashSeconds = std::max(flashSeconds - Time::UnscaledDelta(), 0.0f);
    // Covers a share of what is left: from 1 towards 1.1, the first frame shows 1.035 and the
    // second about 1.058.
    shownScale = Lerp(shownScale, StateLook().scale, SCALE_EASE);
    if (marker) marker->SetActive(IsHighlighted());
}

const SelectableLook& Selectable::StateLook() const {
    static const SelectableLook AS_AUTHORED;
    // Canvas groups have no say here, or every panel would turn grey while it slides in.
    if (!interactable) return disabledLook;
    // Pressed goes before highlighted, so a selected control still shows that it is being pressed.
    if (isHeld || flashSeconds > 0) return pressedLook;
    return IsHighlighted() ? selectedLook : AS_AUTHORED;
}

SelectableLook Selectable::Look() const {
    // A copy, so that the eased scale does not overwrite the configured one. Sprite and colours
    // change at once.
    SelectableLook look = StateLook();
    look.scale = shownScale;
    return look;
}

}  // namespace Varnel
