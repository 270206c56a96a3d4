#include "progression/checkpoint/level_extent.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "platform/scene/library.h"
#include "platform/scene/template_expander.h"
#include "platform/scene/value_kinds.h"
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

struct Layout {
    std::optional<Rect> extent;
    std::vector<CheckpointArrival> checkpoints;
};

/// The objects from the top of the scene down to one of them, each with its pose in the world.
using Chain = std::vector<std::pair<const XmlNode*, Affine>>;

bool Holds(const XmlNode& object, std::string_view component) {
    return std::ranges::any_of(object.children, [&](const XmlNode& child) { return child.name == component; });
}

Affine PoseOf(const Affine& parent, const XmlNode& object) {
    return parent * Affine::Of(object.Get("position", Vec3(0)), object.Get("rotation", NO_ROTATION),
                               object.Get("scale", Vec3(1)));
}

/// A plain setting of a component, given as an attribute or as an element of its own.
template <TextValue T>
T SettingOf(const XmlNode& component, std::string_view name, T absent = {}) {
    if (component.Attribute(name)) return component.Get(name, absent);
    if (const XmlNode* element = component.Child(name)) {
        element->place.Blame([&] { Parse(Values::ElementText(*element), absent); });
    }
    return absent;
}

/// The pose of the object at `path` from the last of `chain`, found as SceneObject::Find finds it.
std::optional<Affine> PoseAt(Chain chain, std::string_view path) {
    if (path.empty()) return chain.back().second;
    if (path.starts_with('/')) {
        chain.resize(1);
        return PoseAt(std::move(chain), path.substr(1));
    }
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);
    if (first == ".") return PoseAt(std::move(chain), rest);
    if (first == "..") {
        if (chain.size() == 1) return std::nullopt;
        chain.pop_back();
        return PoseAt(std::move(chain), rest);
    }
    for (const XmlNode& child : chain.back().first->children) {
        if (child.name != "object" || child.Get<std::string>("name") != first) continue;
        Chain down = chain;
        down.emplace_back(&child, PoseOf(chain.back().second, child));
        if (std::optional<Affine> found = PoseAt(std::move(down), rest)) return found;
    }
    return std::nullopt;
}

/// A teleport's two places count from its destination, when it has one, as the teleport counts them in play.
void AddCheckpoint(const Chain& holder, const XmlNode& teleport, Layout& layout) {
    if (!SettingOf(teleport, "checkPoint", false)) return;
    Vec2 origin{0};
    if (const auto path = SettingOf<std::string>(teleport, "destination"); !path.empty()) {
        const std::optional<Affine> destination = PoseAt(holder, path);
        if (!destination) teleport.place.Fail(fmt::format("there is no object \"{}\"", path));
        origin = Vec2(destination->origin);
    }
    layout.checkpoints.push_back({origin + SettingOf(teleport, "guyTeleportPosition", Vec2(0)),
                                  origin + SettingOf(teleport, "cameraTeleportPosition", Vec2(0))});
}

/// A zone's corners are its own place and those of the objects in it.
void AddZone(const XmlNode& zone, const Affine& pose, Corners& corners) {
    corners.Add(Vec2(pose.origin));
    for (const XmlNode& child : zone.children) {
        if (child.name == "object") corners.Add(Vec2(PoseOf(pose, child).origin));
    }
}

void AddContents(Chain& chain, bool isInLimits, Corners& corners, Layout& layout) {
    const auto [node, pose] = chain.back();
    for (const XmlNode& child : node->children) {
        if (child.name == "TeleBetweenPoints") AddCheckpoint(chain, child, layout);
    }
    for (const XmlNode& child : node->children) {
        if (child.name != "object") continue;
        chain.emplace_back(&child, PoseOf(pose, child));
        if (isInLimits && Holds(child, "LimitUnit")) {
            AddZone(child, chain.back().second, corners);
        } else {
            AddContents(chain, Holds(child, "ZoneLimitation"), corners, layout);
        }
        chain.pop_back();
    }
}

Layout ReadLayout(std::string_view level) {
    const std::vector<std::string> scenes = SceneLibrary::SceneNames();
    if (std::ranges::find(scenes, level) == scenes.end()) return {};
    Layout layout;
    Corners corners;
    try {
        const XmlNode scene = TemplateExpander().ExpandScene(level);
        Chain chain{{&scene, Affine{}}};
        AddContents(chain, false, corners, layout);
    } catch (const DataError&) {
        // The level cannot load either, and says why when it is asked to.
        return {};
    }
    if (corners.any) {
        const Vec2 least = corners.least - LEVEL_MARGIN;
        const Vec2 size = corners.most - corners.least + 2 * LEVEL_MARGIN;
        layout.extent = Rect{least.x, least.y, size.x, size.y};
    }
    return layout;
}

const Layout& LayoutOf(std::string_view level) {
    // A scene's text, and the templates it is made of, change only with the package's files.
    static uint64_t revision = 0;
    static std::map<std::string, Layout, std::less<>> known;
    if (const uint64_t current = Package::Current().Revision(); std::exchange(revision, current) != current) {
        known.clear();
    }
    if (const auto found = known.find(level); found != known.end()) return found->second;
    return known.emplace(level, ReadLayout(level)).first->second;
}

}  // namespace

std::optional<Rect> LevelExtent(std::string_view level) { return LayoutOf(level).extent; }

std::vector<CheckpointArrival> LevelCheckpoints(std::string_view level) { return LayoutOf(level).checkpoints; }

}  // namespace Varnel::Game
