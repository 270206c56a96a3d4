#pragma once

#include "platform/animation/animator.h"
#include "platform/ui/widgets.h"

namespace Varnel::Game {

/// A panel of a menu scene. It fills its parent, and takes input only while its animator rests in "Open".
class Menu : public Component {
public:
    static void Describe(Type<Menu>& type);

    /// True from the moment the panel begins to play in until it begins to play out.
    bool IsOpen() const;
    void SetIsOpen(bool isOpen);

    void OnCheck(Checker& checker) const override;

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Animator> animator;
    Ref<CanvasGroup> canvasGroup;
};

}  // namespace Varnel::Game
