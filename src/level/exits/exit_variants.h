#pragma once

#include "level/exits/tele_between_levels.h"

namespace Varnel::Game {

/// Leads to its menu scene by itself, and does not store the run.
class TeleBetweenLevelsQuiet : public TeleBetweenLevels {
private:
    State StExit() override;
};

/// Leads a co-op party to the next level by itself. The run is not stored, but carried over in a snapshot.
class TeleBtwQuietCoOp : public TeleBetweenLevels {
private:
    State StExit() override;
    void HandOverParty() const;
};

/// The last exit of a co-op route. It plays like the ordinary exit, whose level-completed screen loads the next scene.
class TeleBetweenLevelsCoOp : public TeleBetweenLevels {
private:
    State StExitAndLoadNextLevel() override;
};

}  // namespace Varnel::Game
