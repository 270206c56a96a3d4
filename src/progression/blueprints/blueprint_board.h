#pragma once

#include "core/state/singleton.h"
#include "progression/map/map_document.h"

namespace Varnel::Game {

/// One level's panel on the blueprint board, named like the level. It has an inactive child for each part, named like
/// the part, and one more, "all".
class BlueprintLevelCollect : public Component {
public:
    /// Shows the parts that were found, and "all" if none is missing.
    void OnActiveBlueprintPart(const Blueprint& blueprits);
};

/// The storehouse's blueprint board. It shows those of its child panels whose level has yielded parts.
class BlueprintShopManager : public SingleTemp<BlueprintShopManager> {
private:
    void OnFirstFrame() override;
};

}  // namespace Varnel::Game
