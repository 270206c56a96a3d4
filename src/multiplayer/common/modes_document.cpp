/*
 * Maps the match modes to a stored document, and falls back to a default one if no record can be
 * loaded.
 */
#include "multiplayer/common/modes_document.h"

#include <algorithm>

#include "core/common/utils.h"
#include "platform/storage/stored_document.h"

namespace Varnel::Game {

void Mode::Describe(Document<Mode>& doc) {
    doc.Attribute(PROP_NAME_KNIFE, &Mode::knife)
        .Attribute(PROP_NAME_BEST_OFF, &Mode::bestOff, Utils::RequireCount)
        .Attribute("type", &Mode::type)
        .Attribute(PROP_NAME_GRENADE, &Mode::grenade);
}

void Modesdoc::Describe(Document<Modesdoc>& doc) { doc.Root("modesdoc").Element("mode", &Modesdoc::modes); }

Modesdoc Modesdoc::Load() { return Stored::Load<Modesdoc>(DATA_MODE).record.value_or(Modesdoc()); }

bool Modesdoc::Save(const Modesdoc& modes) { return Stored::Save(DATA_MODE, modes); }

// Returns the first entry of this type, or appends one, in memory only until Save. Appending can
// move the list's storage, so references from earlier calls must not be kept.
Mode& Modesdoc::GetMode(MatchTypes type) {
    const auto found = std::ranges::find(modes, std::optional(type), &Mode::type);
    return found != modes.end() ? *found : modes.emplace_back(Mode{.type = type});
}

}  // namespace Varnel::Game
