#pragma once

#include <array>
#include <memory>

#include "core/state/singleton.h"
#include "input/pads/control_base.h"
#include "input/recurring.h"
#include "platform/base/event.h"

namespace Varnel::Game {

/// Finds the connected pads twice a second of game time and announces those that come and go.
class ControlPadManager : public SingleDontDestroy<ControlPadManager> {
public:
    static constexpr int MAX_CONTROLLS_COUNT = 4;

    static void Describe(Type<ControlPadManager>& type);

    int controllsCount() const;
    /// The pad in a slot, or none. The index is clamped to the slots.
    Ref<ControlBase> Slot(int index) const;
    void UpdateControls();

    /// Handlers see the new count. A removed pad is destroyed after its event.
    Event<ControlBase&> evtNewControl;
    Event<ControlBase&> evtRemoveControl;

private:
    static constexpr float REFRESH_SECONDS = 0.5f;

    void OnFrame() override;
    std::unique_ptr<ControlBase> MakeRightControler(const std::string& padName, int slot) const;

    bool invertStickHorizontal = false;
    bool invertStickVertical = false;
    bool invertPadHorizontal = false;
    bool invertPadVertical = false;

    std::array<std::unique_ptr<ControlBase>, MAX_CONTROLLS_COUNT> activeControlls;
    Recurring refresh{REFRESH_SECONDS};
};

}  // namespace Varnel::Game
