#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/service.h"

namespace Varnel {

class Animated;
struct Controller;

/// Keeps the files of data/animators/ and updates what plays them, in the order of enabling.
class AnimationSystem : public Service<AnimationSystem> {
public:
    AnimationSystem();
    ~AnimationSystem();

    /// Reads a file once. Raises a DataError for an unknown or faulty one.
    const Controller& Load(std::string_view name);

    void Add(Animated& animated);
    void Remove(Animated& animated);
    void Update();

private:
    void CloseGaps();

    /// By file name, which the places in a controller point into.
    std::map<std::string, std::unique_ptr<Controller>> controllers;
    /// A removal leaves a gap, as it may come in the middle of an update.
    std::vector<Animated*> running;
};

}  // namespace Varnel
