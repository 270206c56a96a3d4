#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Varnel {
template <class T>
class Document;
}

namespace Varnel::Game {

/// A parallax layer: it copies a share of the main camera's movement. Checkpoints store it by its object's name.
class BgMove : public Component {
public:
    /// What a checkpoint keeps of a layer.
    struct Datas {
        static void Describe(Document<Datas>& doc);

        Vec3 position{0};
        std::string name;
    };

    VARNEL_MEMBER_ENUM(LockWriteData, ok, lockWrite, isWrite);

    static void Describe(Type<BgMove>& type);

    Datas datas() const { return {Position(), Object().Name()}; }
    /// Puts the layer back, and holds it until the camera is near the target camera position.
    void SetDatas(const Datas& saved);
    Vec2 TargetCameraPosition() const { return targetCameraPosition; }
    void SetTargetCameraPosition(Vec2 position) { targetCameraPosition = gLastPosition = position; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    // 1 is fixed on the screen, 0 fixed in the world.
    float oxSpeed = 1;
    float oySpeed = 1;

    Ref<SceneObject> camera;
    Vec2 gLastPosition{0};
    Vec2 targetCameraPosition{0};
    LockWriteData isWaitForWriteData = LockWriteData::ok;
};

/// What a parallax layer needs of the checkpoint, which is the `provider`.
class ISavedLayers {
public:
    /// The checkpoint belongs to this level and holds a record of that layer.
    virtual bool IsLockGgForWrite(const BgMove& layer) const = 0;

protected:
    ~ISavedLayers() = default;
};

}  // namespace Varnel::Game
