#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/text_asset.h"
#include "platform/storage/xml.h"

namespace Varnel::Game {

struct AnimCell {
    std::string ToString() const;

    /// The sheet's cell, counted from 0 along the rows from the top left.
    int id = 0;
    /// The physics steps for which it is shown beyond the usual two.
    float waitTime = 0;
    /// The message that showing it sends, if any, and that message's argument.
    std::string action;
    std::optional<std::string> param;
    /// Where AnimMoveSprite puts its sprite.
    float posx = 0;
    float posy = 0;
};

struct AnimClip {
    std::string name;
    /// Stays on the last cell, whose message is then sent again and again.
    bool noLoop = false;
    /// Where a looping clip goes on after its last cell.
    int repeatIndexCell = 0;
    std::vector<AnimCell> cells;
};

/// The grid and clips of a sprite sheet, as written in data/animators/sheets/.
struct AnimationInfo {
    /// Raises a DataError for a faulty description.
    static AnimationInfo Read(const XmlNode& root);
    /// Parses once for all who use the text at the same time. A faulty one is logged and gives null.
    static std::shared_ptr<const AnimationInfo> Load(const TextAsset& asset);

    /// The first of that name, or null.
    const AnimClip* FindClip(std::string_view name) const;
    float SizeColumn() const { return 1.0f / static_cast<float>(maxColumns); }
    float SizeRow() const { return 1.0f / static_cast<float>(maxRows); }
    int AllAnimationCells() const { return maxColumns * maxRows; }
    /// The texture offset that shows a cell.
    Vec2 OffsetOf(const AnimCell& cell) const;

    /// Both at least 1.
    int maxColumns = 1;
    int maxRows = 1;
    std::string materialName;
    std::string defaultClip;
    std::vector<AnimClip> clips;
};

}  // namespace Varnel::Game
