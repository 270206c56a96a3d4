/*
 * Polls the platform's pad names on a timer, compares them with the slots, and raises an event
 * when a slot fills or empties. The slots own the pads, while listeners such as ControllerHandling
 * keep references that they must drop on removal. The inversion settings are read when a pad is
 * made, so changing one leaves connected pads as they are.
 */
#include "input/pads/control_pad_manager.h"

#include <algorithm>

#include "input/pads/pad_models.h"

namespace Varnel::Game {

VARNEL_REGISTER(ControlPadManager);

void ControlPadManager::Describe(Type<ControlPadManager>& type) {
    type.Setting("invertStickHorizontal", &ControlPadManager::invertStickHorizontal)
        .Setting("invertStickVertical", &ControlPadManager::invertStickVertical)
        .Setting("invertPadHorizontal", &ControlPadManager::invertPadHorizontal)
        .Setting("invertPadVertical", &ControlPadManager::invertPadVertical)
        .Readable("controllsCount", &ControlPadManager::controllsCount);
}

int ControlPadManager::controllsCount() const {
    return static_cast<int>(std::ranges::count_if(activeControlls, [](const auto& pad) { return pad != nullptr; }));
}

Ref<ControlBase> ControlPadManager::Slot(int index) const {
    // An index of -1 reads slot 0, and 9 reads slot 3.
    return activeControlls[Clamp(index, 0, MAX_CONTROLLS_COUNT - 1)].get();
}

void ControlPadManager::UpdateControls() {
    std::vector<std::string> names = Input::PadNames();
    // Pads a short list with empty names, which count as disconnected, and cuts a long one.
    // Without this the loop could read past the end.
    names.resize(MAX_CONTROLLS_COUNT);
    for (int slot = 0; slot < MAX_CONTROLLS_COUNT; ++slot) {
        std::unique_ptr<ControlBase>& pad = activeControlls[slot];
        const bool isConnected = !names[slot].empty();
        if (isConnected && !pad) {
            pad = MakeRightControler(names[slot], slot);
            evtNewControl.Raise(*pad);
        } else if (!isConnected && pad) {
            // Moving the pad out empties the slot before the event, while `removed` keeps the pad
            // alive until the handlers return.
            const std::unique_ptr<ControlBase> removed = std::move(pad);
            evtRemoveControl.Raise(*removed);
        }
    }
}

void ControlPadManager::OnFrame() {
    if (refresh.IsDue()) UpdateControls();
}

std::unique_ptr<ControlBase> ControlPadManager::MakeRightControler(const std::string& padName, int slot) const {
    const auto direction = [](bool isInverted) { return isInverted ? -1.0f : 1.0f; };
    // Slots count from 0 and pad ids from 1, so slot 0 makes the pad whose input names begin with
    // "1".
    return ControlAndroid::MakeControl(padName, slot + 1,
                                       {direction(invertStickHorizontal), direction(invertStickVertical),
                                        direction(invertPadHorizontal), direction(invertPadVertical)});
}

}  // namespace Varnel::Game
