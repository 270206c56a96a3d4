/*
 * Keeps on-screen control hints in step with the input in use. One component swaps glyph objects
 * on a timer; the others print an action's packaged binding once, in their first frame. The
 * printing classes share DefaultBinding, and when it finds nothing the label keeps the text it
 * had.
 */
#include "input/hints/key_hints.h"

#include "input/bindings/input_control.h"
#include "platform/storage/text_asset.h"

namespace Varnel::Game {

VARNEL_REGISTER(FxTgActivator);
VARNEL_REGISTER(FxJoypadReadToTxt);
VARNEL_REGISTER(FxJoypadReadToUIText);
VARNEL_REGISTER(FxKeyboardReadToTxt);
VARNEL_REGISTER(FxKeyboardReadtoUIText);

void FxTgActivator::OnFirstFrame() {
    pad = Require("pad");
    touch = Require("touch");
    alone = Find("alone");
    beside = Find("beside");
}

void FxTgActivator::OnFrame() {
    if (!check.IsDue()) return;
    const bool isTouchWanted = AreTouchControlsWanted();
    // The touch glyph names a button, so it goes with the buttons when they are out of sight.
    const bool isTouchShown = isTouchWanted && AreTouchButtonsInSight();
    if (touch) touch->SetActive(isTouchShown);
    if (pad) pad->SetActive(!isTouchWanted);
    // With touch wanted and its buttons in sight, both glyphs are off, so this is false and
    // "alone" shows.
    const bool isGlyphShown = isTouchShown || !isTouchWanted;
    if (alone) alone->SetActive(!isGlyphShown);
    if (beside) beside->SetActive(isGlyphShown);
}

void BindingHint::Describe(Type<BindingHint>& description) { description.Setting("type", &BindingHint::type); }

void BindingHint::ListNeeds(Needs& needs) const {
    Component::ListNeeds(needs);
    // Drops the path's first character, so DATA_MAP must not be empty: substr(1) throws on empty
    // text.
    needs.Add(TextAsset::Find(InputControl::DATA_MAP.substr(1)));
}

std::optional<std::string> BindingHint::DefaultBinding(ControlType device) const {
    const std::optional<PropertyControls> document = InputControl::ReadPackaged();
    if (!document) return std::nullopt;
    for (const auto& set : document->controls) {
        // A matching set without the action doesn't end the search; a later set of the same kind
        // may have it.
        const PropertyKey* entry = set->Type == device ? set->FindEntry(type) : nullptr;
        if (!entry) continue;
        if (device == ControlType::joy) return entry->joyButton;
        // An entry without a key still counts as found, so the label reads "null".
        return entry->KeyValue ? ToText(*entry->KeyValue) : "null";
    }
    return std::nullopt;
}

}  // namespace Varnel::Game
