/*
 * Turns lists of vectors into text and back, failing on missing data but ignoring surplus lines
 * and fields.
 */
#include "meridian/looper/vector_list.h"

#include "engine/core/text.h"

namespace atlas {

std::optional<std::vector<engine::Vec3>> ParseVectorList(std::string_view text) {
    const std::vector<std::string> lines = engine::Split(text, "\n");
    const std::optional<int> count = engine::ParseInt(lines.front());
    // A count of 2 needs at least 3 lines. The check precedes the allocation and keeps the index i
    // + 1 below in range. A count of 0 is valid and gives an empty list, which is not the same as
    // none.
    if (!count || *count < 0 || *count >= std::ssize(lines)) return std::nullopt;

    std::vector<engine::Vec3> vectors(*count);
    for (int i = 0; i < *count; ++i) {
        const std::vector<std::string> fields = engine::Split(lines[i + 1], ",");
        if (fields.size() < 3) return std::nullopt;
        for (int axis = 0; axis < 3; ++axis) {
            const std::optional<float> value = engine::ParseFloat(fields[axis]);
            if (!value) return std::nullopt;
            vectors[i][axis] = *value;
        }
    }
    return vectors;
}

std::optional<std::vector<engine::Vec3>> ParseSpline(std::string_view text) {
    std::optional<std::vector<engine::Vec3>> points = ParseVectorList(text);
    if (points) {
        // A stored "25,0,5" becomes 2.5, 0, 0.5.
        for (engine::Vec3& point : *points) point /= 10.0f;
    }
    return points;
}

// An empty list gives "0" and a line break, which ParseVectorList accepts.
std::string FormatVectorList(std::span<const engine::Vec3> vectors) {
    std::string text = fmt::format("{}\n", vectors.size());
    for (const engine::Vec3& v : vectors) text += fmt::format("{0},{1},{2}\n", v.x, v.y, v.z);
    return text;
}

}  // namespace atlas
