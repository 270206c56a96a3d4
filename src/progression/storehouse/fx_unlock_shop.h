#pragma once

#include "platform/ui/selectable.h"

namespace Varnel::Game {

/// Keeps one button interactable exactly while another is.
class FxUnlockShop : public Component {
public:
    static void Describe(Type<FxUnlockShop>& type);

private:
    void OnFrame() override;

    Ref<Button> buttonShop;
    Ref<Button> buttonToObserv;
};

}  // namespace Varnel::Game
