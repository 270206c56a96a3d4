#pragma once

#include "player/pickups/collect.h"
#include "progression/map/map_document.h"

namespace Varnel::Game {

/// A blueprint part in a level. It is not there once the level has been finished with it.
class BlueprintCollect : public ICollect {
public:
    static void Describe(Type<BlueprintCollect>& description);

    BlueCollections Part() const { return {nameId, type}; }

    void OnCheck(Checker& checker) const override;

private:
    void OnFirstFrame() override;
    bool OnActionTake(Collider& player) override;

    std::string nameId;
    Blueprint::Type type = Blueprint::Type::extendGameHipo;
};

}  // namespace Varnel::Game
