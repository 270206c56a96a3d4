/*
 * Loads the control bindings at start, falling back from the stored document to the packaged one
 * and then to a built-in text, and answers input queries from the resulting sets. The pad handling
 * is created first, because the sets receive a pointer to it when they are initialised. Saving and
 * loading share ReadStored, so both apply the same rules to the text.
 */
#include "input/bindings/input_control.h"

#include <algorithm>

#include "input/pads/control_pad_manager.h"
#include "platform/storage/package.h"
#include "platform/storage/stored_document.h"

namespace Varnel::Game {

VARNEL_REGISTER(InputControl);

namespace {

/// The last resort, should the packaged bindings be damaged.
constexpr std::string_view DEF_CONTROL =
    R"(<?xml version="1.0" encoding="utf-8"?>)"
    R"(<controls xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">)"
    R"(<control type="joy"><key type="fire" joyButton="X" /><key type="jump" joyButton="A" />)"
    R"(<key type="throw" joyButton="Y" /><key type="back" joyButton="B" /></control></controls>)";

/// Raises a DataError for a stored text that would leave the keyboard no way through the menus.
PropertyControls ReadStored(std::string_view text) {
    return PropertyControls::FromPlayerXML(ParseXml(text, InputControl::DATA_MAP));
}

template <class Query>
bool AnySet(const ControlList& sets, Query query) {
    // Skips sets that are none, so callers may pass joypad() or keyboardFirst() unchecked. An
    // empty list answers false.
    return std::ranges::any_of(sets, [&](const Ref<PropertyControl>& set) { return set && std::invoke(query, *set); });
}

}  // namespace

void InputControl::Describe(Type<InputControl>& type) {
    type.Readable("keyboardsCount", &InputControl::keyboardsCount);
}

std::shared_ptr<MultiPlayerControl> InputControl::actionPressed() const {
    // Pads come first: if a pad and a keyboard set press in the same frame, the pad gets the new
    // control.
    if (auto padPlayer = pads->GetMultiplayer(*this)) return padPlayer;
    for (int index = 0; index < keyboardsCount(); ++index) {
        const Ref<PropertyControl> set = Keyboard(index);
        // The test for none is needed: keyboardsCount also counts sets without a type, which the
        // indexed list leaves out. With one "key" set and one untyped set the count is 2, but
        // Keyboard(1) is none.
        if (set && set->IsJumpPressDown()) return std::make_shared<MultiPlayerControl>(*set, index);
    }
    return nullptr;
}

bool InputControl::IsJumpPressDown() const {
    return AnySet({joypad(), keyboardFirst()}, &PropertyControl::IsJumpPressDown);
}

void InputControl::SaveProperty() { Stored::SaveChecked(DATA_MAP, property.ToXML(), ReadStored); }

std::optional<PropertyControls> InputControl::ReadPackaged() {
    try {
        // Drops the leading slash of the storage key, giving the package path "Data/controls.xml".
        return PropertyControls::FromXML(Package::Current().ReadXml(DATA_MAP.substr(1)));
    } catch (const DataError& error) {
        Log::Error("The default bindings cannot be read: {}", error.what());
        return std::nullopt;
    }
}

bool InputControl::IsKeyUp(const ControlList& sets) { return AnySet(sets, &PropertyControl::IsUp); }

bool InputControl::IsKeyDown(const ControlList& sets) { return AnySet(sets, &PropertyControl::IsDown); }

bool InputControl::IsKeyLeft(const ControlList& sets) {
    // Each set is judged by itself, so with two sets in the list both IsKeyLeft and IsKeyRight can
    // be true at once.
    return AnySet(sets, [](const PropertyControl& set) { return set.HorizontalDirection().x < 0; });
}

bool InputControl::IsKeyRight(const ControlList& sets) {
    return AnySet(sets, [](const PropertyControl& set) { return set.HorizontalDirection().x > 0; });
}

bool InputControl::IsKeyJump(const ControlList& sets) { return AnySet(sets, &PropertyControl::IsJump); }

bool InputControl::isKeyBack(const ControlList& sets) { return AnySet(sets, &PropertyControl::IsBack); }

void InputControl::OnCreate() {
    SingleDontDestroy::OnCreate();
    // If the base class has destroyed this object, it must not load anything or replace the
    // provider registered below.
    if (IsDestroyed()) return;
    // Has to exist before LoadProperty, which hands the pointer to the sets.
    pads = std::make_unique<ControllerHandling>(Require<ControlPadManager>());
    LoadProperty();
    provider<IConfirmPress> = this;
}

void InputControl::LoadProperty() {
    std::optional<PropertyControls> document;
    Stored::LoadText(DATA_MAP, [&](std::string_view text) { document = ReadStored(text); });
    if (document && !document->HasKeyboardSet()) {
        // The menus follow the first keyboard set, so the keyboard must never be locked out. The stored text stays as
        // it is; the first save of the bindings writes the default keyboard sets into it.
        if (std::optional<PropertyControls> defaults = ReadPackaged()) {
            // Moves the sets out of `defaults`, which is not used again.
            document->TakeKeyboardSets(*defaults);
            Log::Warning("\"{}\" has no keyboard set, so the default ones serve beside its pad set", DATA_MAP);
        }
    }
    // Reached without a document when ReadStored delivered none; a document holding only pad sets
    // was completed above and is kept.
    if (!document) document = ReadPackaged();
    // DEF_CONTROL binds a pad only, so in this last case there is no keyboard set and
    // keyboardFirst() is none.
    property = document ? std::move(*document) : PropertyControls::FromXML(ParseXml(DEF_CONTROL));
    // Comes last, since it points joypad and the keyboard list at sets owned by the final
    // `property`.
    property.Initialize(pads.get());
}

}  // namespace Varnel::Game
