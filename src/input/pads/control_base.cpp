/*
 * Turns a pad's number layout into input names once, then answers d-pad and stick queries by
 * looking those names up. NameInputs must have run before a query, and it needs the final id,
 * because the names begin with it.
 */
#include "input/pads/control_base.h"

namespace Varnel::Game {

using namespace PadInputs;

// Only the sign of the product counts, with no dead zone. With dirPadHorizontal at -1, a reading
// of 0.5 becomes -0.5 and means left.
bool ControlBase::isDPadLeft() const { return Input::Axis(nameDPadHorizontal) * directions.dirPadHorizontal < 0; }

bool ControlBase::isDPadRight() const { return Input::Axis(nameDPadHorizontal) * directions.dirPadHorizontal > 0; }

bool ControlBase::isDPadUp() const { return Input::Axis(nameDPadVertical) * directions.dirPadVertical > 0; }

bool ControlBase::isDPadDown() const { return Input::Axis(nameDPadVertical) * directions.dirPadVertical < 0; }

float ControlBase::stickLeftHorizontal() const {
    return ReadStick(nameStickLeftHorizontal, directions.dirStickHorizontal);
}

float ControlBase::stickLeftVertical() const { return ReadStick(nameStickLeftVertical, -directions.dirStickVertical); }

// The right stick has fixed signs; `directions` affects only the left stick and the d-pad.
float ControlBase::stickRightHorizontal() const { return ReadStick(nameStickRightHorizontal, 1); }

float ControlBase::stickRightVertical() const { return ReadStick(nameStickRightVertical, -1); }

void ControlBase::NameInputs(const PadLayout& layout) {
    nameButtonA = GetButtonName(id, layout.buttons.a);
    nameButtonB = GetButtonName(id, layout.buttons.b);
    nameButtonX = GetButtonName(id, layout.buttons.x);
    nameButtonY = GetButtonName(id, layout.buttons.y);
    nameButtonLeft = GetButtonName(id, layout.buttons.left);
    nameButtonRight = GetButtonName(id, layout.buttons.right);
    nameButtonStart = GetButtonName(id, layout.buttons.start);
    nameButtonBack = GetButtonName(id, layout.buttons.back);
    nameTriggerLeft = GetAxis(id, layout.triggers.left);
    nameTriggerRight = GetAxis(id, layout.triggers.right);
    nameDPadHorizontal = GetAxis(id, layout.dPad.horizontal);
    nameDPadVertical = GetAxis(id, layout.dPad.vertical);
    // The layout holds no numbers for the left stick, which takes the pad's X and Y axes.
    nameStickLeftHorizontal = GetXAxis(id);
    nameStickLeftVertical = GetYAxis(id);
    nameStickRightHorizontal = GetAxis(id, layout.rightStick.horizontal);
    nameStickRightVertical = GetAxis(id, layout.rightStick.vertical);
}

}  // namespace Varnel::Game
