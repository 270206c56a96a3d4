#pragma once

#include <string>

#include "platform/ui/selectable.h"
#include "progression/map/map_document.h"

namespace Varnel::Game {

/// Shows a finished level's record on its button, and unlocks the next level. It uses the children "completed",
/// "coll_gun" (with "gun_on" and "gun_off") and "coll_prints" (with "print_count"); the last two are optional.
class LevelDetailInfo : public Component {
public:
    static void Describe(Type<LevelDetailInfo>& type);

    const std::string& level() const { return levelName; }

private:
    void OnFirstFrame() override;
    void ShowGun(bool isFound) const;
    void ShowPrints(const Blueprint& parts) const;

    std::string levelName;
    Ref<Button> nextLevel;
    int allBluepirntsCount = 5;
};

}  // namespace Varnel::Game
