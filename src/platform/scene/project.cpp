/*
 * Loads the project's settings once, in the constructor, and answers questions about layers from
 * them afterwards. The layers are read in two passes, because a layer's list of ignored ones may
 * name layers that are declared further down.
 */
#include "platform/scene/project.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/storage/package.h"

namespace Varnel {

Project::Project() {
    const XmlNode root = Package::Current().ReadXml("project.xml");
    firstScene = root.Get<std::string>("firstScene");
    gravity = root.Get<Vec2>("gravity");

    for (const XmlNode& layer : root.children) {
        // A missing index becomes -1 and fails the range check, which also protects the array
        // accesses and the shift below.
        const int index = layer.Get("index", -1);
        if (index < 0 || index >= LAYER_COUNT) layer.place.Fail("a layer needs an index from 0 to 31");
        layerNames[index] = layer.Get<std::string>("name");
    }
    for (const XmlNode& layer : root.children) {
        const auto names = layer.Get<std::string>("ignores");
        uint32_t& mask = ignored[layer.Get<int>("index")];
        for (const std::string_view name : Split(names, ",")) {
            // Bit n stands for layer n: ignoring the layer with index 5 sets 1 << 5 = 32, and a
            // star sets all 32 bits.
            mask |= name == "*" ? ~0u : 1u << layer.place.Blame([&] { return LayerIndex(name); });
        }
    }
}

int Project::LayerIndex(std::string_view name) const {
    const auto found = std::ranges::find(layerNames, name);
    // Indices without a layer have empty names, so an empty name would otherwise match the first
    // gap.
    if (name.empty() || found == layerNames.end()) throw DataError(fmt::format("there is no layer \"{}\"", name));
    return static_cast<int>(found - layerNames.begin());
}

}  // namespace Varnel
