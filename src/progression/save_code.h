#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "platform/storage/stored_document.h"

namespace Varnel::Game {

/// Holds one stored document in memory. The key has to outlive the holder.
template <DocumentRecord T>
class SaveCode {
public:
    explicit SaveCode(std::string_view key) : dataForUserPref(key) {}

    /// False, and no document, when nothing readable is stored.
    bool Load() {
        document = Stored::Load<T>(dataForUserPref).record;
        return document.has_value();
    }

    /// True once the document is on the disk.
    bool Save() const { return document && Stored::Save(dataForUserPref, *document); }

    /// The document, loaded first if there is none yet. With nothing to load, `T::Default()` is taken and stored.
    T& Open() {
        if (!document && !Load()) {
            document = T::Default();
            Save();
        }
        return *document;
    }

    std::optional<T> document;

private:
    std::string_view dataForUserPref;
};

}  // namespace Varnel::Game
