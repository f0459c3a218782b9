/*
 * Keeps the entries in a flat list, searched from the front by hash; setting an id again replaces
 * its value.
 */
#include "engine/render/materials/property_block.h"

#include <algorithm>

namespace atlas::engine {

void PropertyBlock::Set(PropertyId id, Value value) {
    const auto found = std::ranges::find(m_entries, id, &Entry::id);
    if (found == m_entries.end()) {
        m_entries.push_back({id, std::move(value)});
    } else {
        found->value = std::move(value);
    }
}

const PropertyBlock::Value* PropertyBlock::Find(PropertyId id) const {
    const auto found = std::ranges::find(m_entries, id, &Entry::id);
    // A later Set may move the entries, so this pointer must not be kept.
    return found == m_entries.end() ? nullptr : &found->value;
}

}  // namespace atlas::engine
