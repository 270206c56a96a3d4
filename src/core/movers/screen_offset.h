#pragma once

#include "core/common/layers.h"

namespace Varnel::Game {

/// One side of a wrap-around passage: each frame it moves one object from its entry area to its exit.
/// Bullets move themselves when they touch its trigger child, which is on the layer ScreenOffsetBullet.
class ScreenOffset : public Component {
public:
    struct InArea {
        static void Describe(Type<InArea>& type);

        Vec2 offsetCenter{0};
        Vec2 size{0};
    };

    struct Append {
        static void Describe(Type<Append>& type);

        /// The exit, from the portal. It must lie clear of every entry area.
        Vec2 position{0};
        /// These mirror an object's offset from the portal.
        bool reverseX = false;
        bool reverseY = false;
    };

    static void Describe(Type<ScreenOffset>& type);

    void OnTeleport(SceneObject& hit) const;
    void OnOutline(Outline& outline) const override;

    InArea inArea;
    Append appeardTo;
    LayerList layers;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace Varnel::Game
