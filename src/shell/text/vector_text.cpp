/*
 * Turns bracketed, comma-separated text into vectors and quaternions; ParseTuple does the
 * splitting and the count check for both.
 */
#include "shell/text/vector_text.h"

#include "engine/core/text.h"

namespace atlas::Utility {
namespace {

std::vector<float> ParseTuple(std::string_view str, std::size_t least) {
    std::vector<float> values;
    // The first and last characters are dropped whatever they are. Shorter text would make the
    // length wrap, so it yields no numbers and throws below.
    if (str.size() >= 2) {
        for (const std::string& piece : engine::Split(str.substr(1, str.size() - 2), ",")) {
            values.push_back(engine::ParseFloat(piece).value_or(0));
            engine::LogInfo("{}", values.back());
        }
    }
    if (values.size() < least) {
        throw std::out_of_range(fmt::format("\"{}\" holds fewer than {} numbers", str, least));
    }
    return values;
}

}  // namespace

engine::Vec3 ParseVector3(std::string_view str) {
    const std::vector<float> v = ParseTuple(str, 3);
    return {v[0], v[1], v[2]};
}

engine::Quat ParseQuaternion(std::string_view str) {
    const std::vector<float> v = ParseTuple(str, 4);
    // The text has w last, but it goes in first.
    return {v[3], v[0], v[1], v[2]};
}

}  // namespace atlas::Utility
