#pragma once

#include "platform/physics/collider.h"

namespace Varnel::Game {

/// The base of the pickups that a player takes by touching them. A taken pickup deactivates its object.
class ICollect : public Component {
public:
    static void Describe(Type<ICollect>& type);

    void OnOutline(Outline& outline) const override;
    void OnCheck(Checker& checker) const override;

protected:
    /// Hands the gear over. A refused pickup stays, and is offered again at the next frame.
    virtual bool OnActionTake(Collider& player) = 0;

private:
    void OnFrame() override;

    Rect area;
    /// Pooled; it may be none.
    Template catchEffect;
    float effectTime = 3;
};

}  // namespace Varnel::Game
