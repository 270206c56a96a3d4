#pragma once

#include "platform/physics/rigid_body.h"

namespace Varnel::Game {

/// Makes a body kinematic or dynamic whenever its flag changes, as a clip may change it.
class fx_kinema : public Component {
public:
    static void Describe(Type<fx_kinema>& type);

    bool _isKinematic = true;
    Ref<RigidBody> _body;

private:
    void OnFrame() override;

    bool _last = false;
};

}  // namespace Varnel::Game
