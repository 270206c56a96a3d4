#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/maths.h"
#include "platform/base/service.h"

namespace Varnel {

/// The settings of data/project.xml.
class Project : public Service<Project> {
public:
    static constexpr int LAYER_COUNT = 32;

    Project();

    /// Raises a DataError for an unknown name.
    int LayerIndex(std::string_view name) const;
    /// Whether colliders on these two layers touch.
    bool Collides(int layer, int otherLayer) const {
        return !(ignored[layer] >> otherLayer & 1) && !(ignored[otherLayer] >> layer & 1);
    }

    std::string firstScene;
    Vec2 gravity{0};

private:
    std::array<std::string, LAYER_COUNT> layerNames;
    std::array<uint32_t, LAYER_COUNT> ignored{};
};

}  // namespace Varnel
