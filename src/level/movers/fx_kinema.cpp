/*
 * Compares the flag with its value from the frame before and sets the body only when they differ.
 */
#include "level/movers/fx_kinema.h"

namespace Varnel::Game {

void fx_kinema::Describe(Type<fx_kinema>& type) {
    type.Setting("_isKinematic", &fx_kinema::_isKinematic).Setting("_body", &fx_kinema::_body);
}

void fx_kinema::OnFrame() {
    // _last starts as false, so a flag that is false from the beginning leaves the body's own
    // setting alone.
    if (_body && _isKinematic != _last) _body->SetKinematic(_isKinematic);
    _last = _isKinematic;
}

VARNEL_REGISTER(fx_kinema);

}  // namespace Varnel::Game
