/*
 * Turns a sheet's XML into clips and cells and maps a cell to its place on the texture. Load
 * parses through Read, ReadClip and ReadCell, and shares the result among animators for as long as
 * one of them holds it.
 */
#include "core/sheets/animation_info.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "platform/base/log.h"

namespace Varnel::Game {
namespace {

AnimCell ReadCell(const XmlNode& node) {
    // A missing param and an empty one differ: only the missing one makes AnimSprite send the
    // message without an argument.
    const XmlAttribute* param = node.Attribute("param");
    return {.id = node.Get<int>("id"),
            .waitTime = node.Get<float>("waitTime"),
            .action = node.Get<std::string>("action"),
            .param = param ? std::optional(param->value) : std::nullopt,
            .posx = node.Get<float>("posx"),
            .posy = node.Get<float>("posy")};
}

AnimClip ReadClip(const XmlNode& node) {
    AnimClip clip;
    clip.name = node.Get<std::string>("name");
    clip.noLoop = node.Get<bool>("noLoop");
    for (const XmlNode& child : node.children) {
        if (child.name == "cell") clip.cells.push_back(ReadCell(child));
    }
    // Needs the cell count, so it follows the loop. An index outside the clip leaves 0: with 4
    // cells, 3 is kept and 4 is not. AdvanceCell relies on this.
    const int repeatIndex = node.Get<int>("repeatIndexCell");
    if (repeatIndex > 0 && repeatIndex < std::ssize(clip.cells)) clip.repeatIndexCell = repeatIndex;
    return clip;
}

}  // namespace

std::string AnimCell::ToString() const { return fmt::format("[AnimCell: id{}; wait time: {}]", id, waitTime); }

AnimationInfo AnimationInfo::Read(const XmlNode& root) {
    if (root.name != "animation") root.place.Fail("the root element must be <animation>");
    AnimationInfo info;
    info.maxColumns = std::max(1, root.Get<int>("maxColumns"));
    info.maxRows = std::max(1, root.Get<int>("maxRows"));
    info.materialName = root.Get<std::string>("materialName");
    info.defaultClip = root.Get<std::string>("defaultClip");
    for (const XmlNode& child : root.children) {
        if (child.name == "clip") info.clips.push_back(ReadClip(child));
    }
    return info;
}

std::shared_ptr<const AnimationInfo> AnimationInfo::Load(const TextAsset& asset) {
    static std::map<std::string, std::weak_ptr<const AnimationInfo>> inUse;
    // The weak entry does not keep the sheet alive. After a failure it stays empty, so the next
    // Load parses and logs again.
    std::weak_ptr<const AnimationInfo>& entry = inUse[asset.Name()];
    if (auto shared = entry.lock()) return shared;
    try {
        auto parsed = std::make_shared<const AnimationInfo>(Read(ParseXml(asset.Text(), asset.Name())));
        entry = parsed;
        return parsed;
    } catch (const DataError& error) {
        Log::Error("the sheet description \"{}\" cannot be read: {}", asset.Name(), error.what());
        return nullptr;
    }
}

// The pointer leads into `clips`, so it is good only while its user holds this AnimationInfo.
const AnimClip* AnimationInfo::FindClip(std::string_view name) const {
    const auto clip = std::ranges::find(clips, name, &AnimClip::name);
    return clip == clips.end() ? nullptr : &*clip;
}

Vec2 AnimationInfo::OffsetOf(const AnimCell& cell) const {
    // Ids count from the top, offsets from the bottom. With 4 columns and 2 rows, id 5 is column 1
    // in row 0 from the bottom, which gives (0.25, 0).
    const int column = cell.id % maxColumns;
    const int rowFromBottom = maxRows - 1 - cell.id / maxColumns;
    return Vec2(column, rowFromBottom) / Vec2(maxColumns, maxRows);
}

}  // namespace Varnel::Game
