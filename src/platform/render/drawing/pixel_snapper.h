#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/base/maths.h"

namespace Varnel {

class SceneObject;

/// Keeps things that move together from trembling against each other when each is rounded to whole pixels.
/// It nudges the view so that their common anchor lies on a pixel: the highest moving object above them, or for
/// what stands still, the world's origin.
class PixelSnapper {
public:
    void BeginPicture();
    /// `view`, moved by less than a pixel.
    Affine ViewFor(const SceneObject& object, Affine view);

private:
    struct Track {
        Vec2 position{0};
        Vec2 anchor{0};
        bool isMoving = false;
        uint64_t picture = 0;
    };

    const Track& Follow(const SceneObject& object);

    /// By the objects' serial numbers, since an object made in a destroyed one's memory is another object. Only what
    /// the last picture showed is kept.
    std::unordered_map<uint64_t, Track> tracks;
    uint64_t picture = 0;
};

}  // namespace Varnel
