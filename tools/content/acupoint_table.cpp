#include "content/acupoint_table.h"

#include <algorithm>
#include <map>

#include "content/table.h"
#include "engine/core/text.h"

namespace atlas::content {
namespace {

/// The search field takes nothing else for a name.
bool IsChinese(std::string_view text) {
    return !text.empty() && std::ranges::all_of(engine::ToUtf32(text), [](char32_t c) {
        return c >= 0x4E00 && c <= 0x9FA5;
    });
}

Acupoint PointIn(const Row& row, const Meridian& meridian, int ordinal) {
    return {.source = row.source,
            .meridian = &meridian,
            .ordinal = ordinal,
            .number = row["number"],
            .code = row["code"],
            .name = row["name"],
            .aliases = row["aliases"].empty() ? std::vector<std::string>{}
                                              : engine::Split(row["aliases"], "、"),
            .rule = row["rule"],
            .category = row["category"],
            .location = row["location"],
            .function = row["function"],
            .uses = row["uses"]};
}

void CheckCells(const Row& row, const Acupoint& point) {
    const std::string number = fmt::format("{}{}", point.meridian->letters, point.ordinal);
    if (point.number != number) {
        row.Fail(fmt::format("{} stands where {} should", point.number, number));
    }
    const std::string prefix = fmt::format("{}_", point.meridian->code);
    if (!point.code.starts_with(prefix) || point.code == prefix ||
        point.code.find_first_not_of("abcdefghijklmnopqrstuvwxyz", prefix.size()) !=
            std::string::npos) {
        row.Fail(fmt::format("the code must be {} and small letters", prefix));
    }
    if (!IsChinese(point.name) || !std::ranges::all_of(point.aliases, IsChinese)) {
        row.Fail("a name must be Chinese characters from U+4E00 to U+9FA5");
    }
    if (point.location.empty() || point.function.empty() || point.uses.empty()) {
        row.Fail("location, function and uses must all be given");
    }
    if (engine::Contains(point.function, "：")) {
        row.Fail("the function text holds a colon, where its caption would be cut off");
    }
}

}  // namespace

std::vector<Acupoint> ReadAcupoints(const std::filesystem::path& file) {
    std::vector<Acupoint> points;
    std::map<std::string, std::string> owners;
    for (const Meridian& meridian : kMeridians) owners.emplace(meridian.name, "a meridian");

    auto meridian = kMeridians.begin();
    int ordinal = 1;
    for (const Row& row : ReadTable(file, {"number", "code", "name", "aliases", "rule", "category",
                                           "location", "function", "uses"})) {
        if (meridian == kMeridians.end()) row.Fail("a row after the last point");
        const Acupoint& point = points.emplace_back(PointIn(row, *meridian, ordinal));
        CheckCells(row, point);

        std::vector<std::string> words{point.code, point.name};
        words.insert(words.end(), point.aliases.begin(), point.aliases.end());
        for (const std::string& word : words) {
            const auto [owner, fresh] = owners.emplace(word, point.number);
            if (!fresh) row.Fail(fmt::format("{} already belongs to {}", word, owner->second));
        }
        if (++ordinal > meridian->points) {
            ++meridian;
            ordinal = 1;
        }
    }
    if (meridian != kMeridians.end()) {
        throw engine::FileError(file, fmt::format("ends before {}{}", meridian->letters, ordinal));
    }
    return points;
}

}  // namespace atlas::content
