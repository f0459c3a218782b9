/*
 * Gives tracked objects the life records that handles share, and words the errors for misused
 * handles.
 */
#include "engine/core/lifetime/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

namespace atlas::engine {
namespace {

std::string NameOf(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();
    // Empty handles report the type of a pointer, which can be named even where the class is
    // incomplete.
    if (name.ends_with('*')) name.pop_back();
    return name;
}

}  // namespace

void detail::ThrowEmptyRef(const std::type_info& type) {
    throw std::logic_error("a missing or destroyed " + NameOf(type) + " was used");
}

void detail::ThrowUntracked(const std::type_info& type) {
    throw std::logic_error(NameOf(type) + " must derive from Tracked to be held by a Ref");
}

Tracked::Tracked() : m_life(std::make_shared<detail::Life>()) {
    m_life->target = this;
}

// While a tree is copied, handles may already aim at the twin, so the copy takes over that record;
// otherwise it gets a new one.
Tracked::Tracked(const Tracked& other)
    : m_life(other.m_life->twin ? other.m_life->twin : std::make_shared<detail::Life>()) {
    m_life->target = this;
}

}  // namespace atlas::engine
