/*
 * Ties a copied binding set to one player's device, and follows the pad events so that a pad
 * player's slot empties and fills again.
 */
#include "input/bindings/multi_player_control.h"

namespace Varnel::Game {

MultiPlayerControl::MultiPlayerControl(const PropertyControl& set, int keyboardIndex) : controlIndex(keyboardIndex) {
    isLock = false;
    Copy(set);
}

MultiPlayerControl::MultiPlayerControl(const PropertyControl& set, ControlBase& pad, ControllerHandling& allPads)
    : MultiPlayerControl(set, pad.id) {
    // Must precede the subscriptions, as both handlers dereference multiHandl.
    multiHandl.emplace(&pad);
    allPads.evtAddControl.Add(this, &MultiPlayerControl::EventAddControl);
    allPads.evtRemoveControl.Add(this, &MultiPlayerControl::EventRemoveControl);
}

bool MultiPlayerControl::Compare(const MultiPlayerControl* first, const MultiPlayerControl* second) {
    // The index alone is not enough: pad 1 and keyboard set 1 share the number and differ only in
    // Type.
    return first && second && first->controlIndex == second->controlIndex && first->Type == second->Type;
}

bool MultiPlayerControl::Compare(const MultiPlayerControl* control, const ControlBase* pad) {
    return control && pad && control->multiHandl && control->multiHandl->control == pad;
}

void MultiPlayerControl::EventAddControl(ControlBase& pad) {
    // Only an empty slot is filled, and only by the same id: a player who lost pad 2 ignores pad
    // 1.
    if (!multiHandl->control && pad.id == controlIndex) multiHandl->control = &pad;
}

void MultiPlayerControl::EventRemoveControl(ControlBase& pad) {
    if (pad.Compare(multiHandl->control)) multiHandl->control = nullptr;
}

}  // namespace Varnel::Game
