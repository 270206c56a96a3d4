#pragma once

#include <optional>
#include <string>

#include "input/bindings/property_key.h"
#include "input/touch/v_control.h"
#include "platform/ui/widgets.h"

namespace Varnel::Game {

/// Shows its child "touch" while the touch buttons are wanted, and its child "pad" otherwise. A sign that lays itself
/// out for what it shows may also have a child "alone", shown while neither glyph is, and "beside", shown while one is.
class FxTgActivator final : public Component {
private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<SceneObject> pad;
    Ref<SceneObject> touch;
    Ref<SceneObject> alone;
    Ref<SceneObject> beside;
    Recurring check{TOUCH_CHECK_SECONDS};
};

/// Prints an action's default binding, not the player's own, into a text on its object.
class BindingHint : public Component {
public:
    static void Describe(Type<BindingHint>& description);
    /// The packaged bindings.
    void ListNeeds(Needs& needs) const override;

protected:
    /// None when no set of that kind has the action.
    std::optional<std::string> DefaultBinding(ControlType device) const;

private:
    PropertyKey::KeyType type = PropertyKey::KeyType::fire;
};

template <ControlType DEVICE, class Label>
class BindingHintOn : public BindingHint {
private:
    void OnFirstFrame() override {
        const Ref<Label> label = Require<Label>();
        const std::optional<std::string> binding = DefaultBinding(DEVICE);
        if (label && binding) label->text = *binding;
    }
};

class FxJoypadReadToTxt final : public BindingHintOn<ControlType::joy, TextMesh> {};
class FxJoypadReadToUIText final : public BindingHintOn<ControlType::joy, UiText> {};
class FxKeyboardReadToTxt final : public BindingHintOn<ControlType::key, TextMesh> {};
class FxKeyboardReadtoUIText final : public BindingHintOn<ControlType::key, UiText> {};

}  // namespace Varnel::Game
