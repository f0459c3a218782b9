#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace atlas::engine {

/// Many times the nesting of any file or reply that the app reads.
inline constexpr int kDeepestJson = 32;

/// Parses `text`, refusing values nested more than `deepest` arrays or objects deep. Reading,
/// copying and freeing a value recurse through its levels, so a crafted file could otherwise
/// exhaust the stack. Throws `std::runtime_error` for text that is no JSON or nests too deep.
nlohmann::json ParseJson(std::string_view text, int deepest = kDeepestJson);

}  // namespace atlas::engine
