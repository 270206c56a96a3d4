#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "input/bindings/property_key.h"
#include "platform/base/ref.h"

namespace Varnel::Game {

class IControllerHandling;

/// A binding set, which turns keys, or the buttons of all pads, into the game's actions.
/// The queries read the keys and letters below and the document is written from the entries, so rebinding sets both.
class PropertyControl : public Tracked {
public:
    PropertyControl() = default;
    /// Raises a DataError for an unknown type, action or key.
    explicit PropertyControl(const XmlNode& element);

    /// Takes the keys or letters from the entries. A pad set will ask `allPads`.
    void Initialize(Ref<const IControllerHandling> allPads);
    std::string ToXML() const;

    /// A set without a type follows the keyboard's rules.
    bool IsPadSet() const { return Type == ControlType::joy; }

    /// -1, 0 or 1 along x. On the keyboard left beats right.
    Vec3 HorizontalDirection() const;
    bool IsMove() const { return HorizontalDirection().x != 0; }
    bool IsDown() const;
    bool IsUp() const;
    bool IsJump() const { return IsHeld(KeyJump, JoyJump); }
    bool IsThrow() const { return IsHeld(KeyThrow, JoyThrow); }
    bool IsShoot() const { return IsHeld(KeyFire, JoyFire); }
    bool IsBack() const { return IsHeld(Key::Escape, JoyBack); }
    bool IsJumpPressDown() const { return WentDown(KeyJump, JoyJump); }
    bool IsThrowPressDown() const { return WentDown(KeyThrow, JoyThrow); }
    bool IsShootPressDown() const { return WentDown(KeyFire, JoyFire); }
    bool IsBackPressDown() const { return WentDown(Key::Escape, JoyBack); }

    /// The first entry for an action, or none.
    const PropertyKey* FindEntry(PropertyKey::KeyType action) const;
    std::optional<Key> GetKeyKeyboard(PropertyKey::KeyType action) const;
    std::string GetKeyJoy(PropertyKey::KeyType action) const;
    /// These change the first entry for the action; they add none.
    void SetKeyKeyboard(PropertyKey::KeyType action, std::optional<Key> key);
    void SetKeyJoy(PropertyKey::KeyType action, const std::string& letter);

    std::optional<ControlType> Type;
    std::optional<Key> KeyLeft, KeyRight, KeyUp, KeyDown, KeyFire, KeyJump, KeyThrow;
    /// Empty when unbound.
    std::string JoyFire, JoyJump, JoyThrow, JoyBack;

protected:
    /// Takes the source's type and keys, and shares its entries.
    void Copy(const PropertyControl& source);

    /// The pads that a pad set answers for; may be none.
    virtual const IControllerHandling* Pads() const;
    /// While true every query answers with nothing.
    virtual bool IsSilenced() const { return false; }

private:
    void TakeLetters();
    bool IsHeld(std::optional<Key> key, std::string_view letter) const;
    bool WentDown(std::optional<Key> key, std::string_view letter) const;
    /// The pads to ask; none for a keyboard set or a silenced one.
    const IControllerHandling* LivePads() const;
    bool ReadsKeys() const { return !IsPadSet() && !IsSilenced(); }
    bool IsKeyHeld(std::optional<Key> key) const;

    std::shared_ptr<std::vector<PropertyKey>> keys = std::make_shared<std::vector<PropertyKey>>();
    Ref<const IControllerHandling> controlHandling;
};

}  // namespace Varnel::Game
