/*
 * Answers what the player is asking for by merging the joypad, the keyboard and the touch panel.
 * Yes-or-no questions go through `AnySource`, where one active source is enough, while directions
 * are added up. A source that is none is skipped. `SetMultiContainer` and
 * `TakeSinglePlayerControls` choose the joypad and the keyboard.
 */
#include "input/bindings/input_control.h"
#include "input/touch/v_control.h"
#include "player/guy/guy.h"

namespace Varnel::Game {

bool Guy::IsControlMove() const { return AnySource(&PropertyControl::IsMove, &VControl::isMove); }
bool Guy::IsControlUp() const { return AnySource(&PropertyControl::IsUp, &VControl::isUp); }
bool Guy::IsControlDown() const { return AnySource(&PropertyControl::IsDown, &VControl::isDown); }
bool Guy::IsControlDownBesideVPad() const { return AnySource(&PropertyControl::IsDown); }
bool Guy::IsControlThrow() const { return AnySource(&PropertyControl::IsThrow, &VControl::isThrow); }

// Jump is refused both on an exit and under a movement lock; fire and back are refused only on an
// exit.
bool Guy::IsControlJump() const {
    return state != &Guy::StOnExit && state != &Guy::StMoveLock &&
           AnySource(&PropertyControl::IsJump, &VControl::isJump);
}

bool Guy::IsControlFire() const {
    return state != &Guy::StOnExit && AnySource(&PropertyControl::IsShoot, &VControl::isShoot);
}

bool Guy::IsControlBack() const { return state != &Guy::StOnExit && AnySource(&PropertyControl::IsBack); }

// Opposite directions cancel out: 1 from the joypad and -1 from the keyboard give 0. The sum is
// not limited, so two sources at 1 give 2.
Vec3 Guy::ControlHorizontal() const {
    Vec3 sum{0};
    if (mgControlJoy) sum += mgControlJoy->HorizontalDirection();
    if (mgControlKey) sum += mgControlKey->HorizontalDirection();
    if (const auto panel = VControl::instance()) sum += panel->horizontalDirection();
    return sum;
}

bool Guy::AnySource(bool (PropertyControl::*query)() const, bool (VControl::*touchQuery)() const) const {
    if (mgControlJoy && (*mgControlJoy.*query)()) return true;
    if (mgControlKey && (*mgControlKey.*query)()) return true;
    const Ref<VControl> panel = VControl::instance();
    // Questions without a touch query, such as `IsControlBack`, leave the panel out.
    return touchQuery && panel && (*panel.*touchQuery)();
}

// Sets one of the two controls and clears the other; an entry without a control clears both.
void Guy::SetMultiContainer(const Container& entry) {
    container = entry;
    PropertyControl* control = entry.control.get();
    const bool isPad = control && control->IsPadSet();
    mgControlJoy = isPad ? control : nullptr;
    mgControlKey = isPad ? nullptr : control;
}

void Guy::TakeSinglePlayerControls() {
    const Ref<InputControl> input = InputControl::instance();
    mgControlJoy = input ? input->joypad() : nullptr;
    mgControlKey = input ? input->keyboardFirst() : nullptr;
}

}  // namespace Varnel::Game
