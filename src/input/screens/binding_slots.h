#pragma once

#include <optional>
#include <string>

#include "core/state/states.h"
#include "platform/input/input.h"
#include "platform/ui/widgets.h"

namespace Varnel::Game {

class InputCanvas;

/// One action on the binding screen: a button with the caption "Text" and the marker "insert". While it captures a key
/// or a pad button, the event system is switched off.
class UIInputBase : public Component {
public:
    static void Describe(Type<UIInputBase>& type);

    /// The key that a keyboard slot shows.
    std::optional<Key> Txt() const { return currentTxtCode; }
    void SetTxt(std::optional<Key> key);
    /// The caption, which on a pad slot is the bound letter itself.
    std::string StringTxt() const;
    void SetStringTxt(const std::string& text);

    void StartInputKey();

    /// If this slot shows the new binding it takes the old one, and the answer is true.
    bool SwapJoy(const std::string& newButton, const std::string& oldButton);
    bool SwapKey(std::optional<Key> newKey, std::optional<Key> oldKey);

    /// The panel that the slot belongs to.
    Ref<InputCanvas> canvas;

protected:
    /// Ends a capture that has bound something.
    void UnCheck();
    /// Ends a cancelled capture.
    void OnlyUnCheck();

    bool isKeyActive = false;
    States states{this};

private:
    /// The machine's first state.
    virtual State StIdle() = 0;

    void OnEnable() override { states.Restart(&UIInputBase::StIdle); }
    void OnDisable() override;
    void OnFrame() override { states.Step(); }

    void SetInsertView(bool isShown);
    void EndCapture();
    Routine GoDown();
    void StorePending();

    /// Seconds from a capture until the selection moves on and the bindings are stored.
    float waitForSelectDown = 1;

    std::optional<Key> currentTxtCode;
    Ref<SceneObject> currentEvent;
    bool isStorePending = false;
};

/// Captures a pad button. If another action of the panel had that button, the two swap.
class UIManagerInputJoy final : public UIInputBase {
public:
    void Check(const std::string& newButton);

private:
    State StIdle() override;
    State StWaitForKey();
};

/// Captures a key as it is released. If any action of any keyboard had that key, the two swap.
class UIManagerInputKey final : public UIInputBase {
public:
    void Check(Key newKey);

private:
    State StIdle() override;
    State StWaitForKey();
    bool TrySwap(InputCanvas& panel, Key newKey);
    /// Whether the first keyboard set would still lead the menus once Check has bound the key here. The bindings could
    /// not be stored otherwise, so such a key is passed over like one that cannot be bound.
    bool KeepsTheMenusLed(Key newKey) const;
};

}  // namespace Varnel::Game
