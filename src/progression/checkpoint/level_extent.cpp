#include "progression/checkpoint/level_extent.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/library.h"
#include "platform/scene/template_expander.h"
#include "platform/storage/package.h"

namespace Varnel::Game {
namespace {

struct Corners {
    Vec2 least{0};
    Vec2 most{0};
    bool any = false;

    void Add(Vec2 point) {
        least = any ? glm::min(least, point) : point;
        most = any ? glm::max(most, point) : point;
        any = true;
    }
};

bool Holds(const XmlNode& object, std::string_view component) {
    return std::ranges::any_of(object.children, [&](const XmlNode& child) { return child.name == component; });
}

Affine PoseOf(const Affine& parent, const XmlNode& object) {
    return parent * Affine::Of(object.Get("position", Vec3(0)), object.Get("rotation", NO_ROTATION),
                               object.Get("scale", Vec3(1)));
}

/// A zone's corners are its own place and those of the objects in it.
void AddZone(const XmlNode& zone, const Affine& pose, Corners& corners) {
    corners.Add(Vec2(pose.origin));
    for (const XmlNode& child : zone.children) {
        if (child.name == "object") corners.Add(Vec2(PoseOf(pose, child).origin));
    }
}

void AddZones(const XmlNode& node, const Affine& pose, bool isInLimits, Corners& corners) {
    for (const XmlNode& child : node.children) {
        if (child.name != "object") continue;
        const Affine childPose = PoseOf(pose, child);
        if (isInLimits && Holds(child, "LimitUnit")) {
            AddZone(child, childPose, corners);
        } else {
            AddZones(child, childPose, Holds(child, "ZoneLimitation"), corners);
        }
    }
}

std::optional<Rect> ReadExtent(std::string_view level) {
    const std::vector<std::string> scenes = SceneLibrary::SceneNames();
    if (std::ranges::find(scenes, level) == scenes.end()) return std::nullopt;
    Corners corners;
    try {
        AddZones(TemplateExpander().ExpandScene(level), Affine{}, false, corners);
    } catch (const DataError&) {
        // The level cannot load either, and says why when it is asked to.
        return std::nullopt;
    }
    if (!corners.any) return std::nullopt;
    const Vec2 least = corners.least - LEVEL_MARGIN;
    const Vec2 size = corners.most - corners.least + 2 * LEVEL_MARGIN;
    return Rect{least.x, least.y, size.x, size.y};
}

}  // namespace

std::optional<Rect> LevelExtent(std::string_view level) {
    // A scene's text, and the templates it is made of, change only with the package's files.
    static uint64_t revision = 0;
    static std::map<std::string, std::optional<Rect>, std::less<>> known;
    if (const uint64_t current = Package::Current().Revision(); std::exchange(revision, current) != current) {
        known.clear();
    }
    if (const auto found = known.find(level); found != known.end()) return found->second;
    return known.emplace(level, ReadExtent(level)).first->second;
}

}  // namespace Varnel::Game
