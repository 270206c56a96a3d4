#pragma once

#include <optional>
#include <string>

#include "core/state/singleton.h"
#include "progression/services.h"

namespace Varnel::Game {

/// Carries the run from one co-op level into the next, and through all reloads of that one.
class TeleBtwQuietCoOpStarter : public SingleDontDestroy<TeleBtwQuietCoOpStarter>, public ICoOpSnapshot {
public:
    static void Describe(Type<TeleBtwQuietCoOpStarter>& type);

    /// Removes the snapshot, if there is one, at once.
    static void OnDestroyStarter();
    /// A new, empty snapshot in place of any earlier one.
    static TeleBtwQuietCoOpStarter& Replace();

    /// Stores a copy of the run as the start of that level.
    void SaveStart(const std::string& level);
    const Run* SavedStart() const override { return saved ? &*saved : nullptr; }

private:
    void OnCreate() override;
    void OnSceneLoaded() override;

    std::optional<Run> saved;
    std::string levelName;
};

}  // namespace Varnel::Game
