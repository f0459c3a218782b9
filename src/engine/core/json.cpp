/*
 * Parses JSON text with a depth limit and turns the library's errors into standard ones.
 */
#include "engine/core/json.h"

#include <stdexcept>

namespace atlas::engine {

nlohmann::json ParseJson(std::string_view text, int deepest) {
    try {
        return nlohmann::json::parse(
            text, [deepest](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
                // With a limit of 1, [1] passes, but the inner 1 of [[1]] has depth 2.
                if (depth > deepest) throw std::runtime_error("the JSON nests too deep");
                return true;
            });
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(error.what());
    }
}

}  // namespace atlas::engine
