#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/pointer_hash.h"

namespace Varnel {

/// A table from keys to values whose entries are never taken out, by open addressing: finding a key takes one read,
/// where a table of nodes takes several. `Key` is an address or a whole number.
template <class Key, class Value>
class GrowingTable {
public:
    /// None for a key that is not there.
    const Value* Find(Key key) const {
        if (entries.empty()) return nullptr;
        const Entry& entry = entries[PlaceOf(key)];
        return entry.isUsed ? &entry.value : nullptr;
    }

    /// The key's value; a key that is not there yet is added with `value`.
    Value& FindOrAdd(Key key, Value value) {
        if (2 * (count + 1) > entries.size()) Grow();
        Entry& entry = entries[PlaceOf(key)];
        if (!entry.isUsed) {
            entry = {key, std::move(value), true};
            ++count;
        }
        return entry.value;
    }

private:
    struct Entry {
        Key key{};
        Value value{};
        bool isUsed = false;
    };

    size_t PlaceOf(Key key) const {
        const size_t mask = entries.size() - 1;
        size_t place = 0;
        if constexpr (std::is_pointer_v<Key>) {
            place = PointerSlot(key, entries.size());
        } else {
            place = KeySlot(static_cast<uint64_t>(key), entries.size());
        }
        while (entries[place].isUsed && entries[place].key != key) place = (place + 1) & mask;
        return place;
    }

    void Grow() {
        std::vector<Entry> old = std::exchange(entries, std::vector<Entry>(std::max<size_t>(64, 2 * entries.size())));
        for (Entry& entry : old) {
            if (entry.isUsed) entries[PlaceOf(entry.key)] = std::move(entry);
        }
    }

    /// At most half full, a power of two in size.
    std::vector<Entry> entries;
    size_t count = 0;
};

}  // namespace Varnel
