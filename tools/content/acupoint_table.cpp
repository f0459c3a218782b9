#include "content/acupoint_table.h"

#include <algorithm>
#include <map>

#include "engine/core/files.h"
#include "engine/core/text.h"

namespace atlas::content {
namespace {

constexpr std::string_view kHeading =
    "number\tcode\tname\taliases\trule\tcategory\tlocation\tfunction\tuses";
constexpr std::size_t kColumns = 9;

[[noreturn]] void Refuse(const Acupoint& point, std::string_view cause) {
    throw std::runtime_error(fmt::format("{}: {}", point.source, cause));
}

/// The search field takes nothing else for a name.
bool IsChinese(std::string_view text) {
    return !text.empty() && std::ranges::all_of(ToUtf32(text), [](char32_t c) {
        return c >= 0x4E00 && c <= 0x9FA5;
    });
}

Acupoint ParseRow(std::string_view line, std::string source) {
    Acupoint point;
    point.source = std::move(source);
    std::vector<std::string> cells = Split(line, "\t");
    if (cells.size() != kColumns) {
        Refuse(point, fmt::format("{} columns where there should be {}", cells.size(), kColumns));
    }
    for (std::string& cell : cells) cell = std::string(Trim(cell));
    point.number = cells[0];
    point.code = cells[1];
    point.name = cells[2];
    if (!cells[3].empty()) point.aliases = Split(cells[3], "、");
    point.rule = cells[4];
    point.category = cells[5];
    point.location = cells[6];
    point.function = cells[7];
    point.uses = cells[8];
    return point;
}

void CheckCells(const Acupoint& point) {
    const std::string number = fmt::format("{}{}", point.meridian->letters, point.ordinal);
    if (point.number != number) {
        Refuse(point, fmt::format("{} stands where {} should", point.number, number));
    }
    const std::string prefix = fmt::format("{}_", point.meridian->code);
    if (!point.code.starts_with(prefix) || point.code == prefix ||
        point.code.find_first_not_of("abcdefghijklmnopqrstuvwxyz", prefix.size()) !=
            std::string::npos) {
        Refuse(point, fmt::format("the code must be {} and small letters", prefix));
    }
    if (!IsChinese(point.name) || !std::ranges::all_of(point.aliases, IsChinese)) {
        Refuse(point, "a name must be Chinese characters from U+4E00 to U+9FA5");
    }
    if (point.location.empty() || point.function.empty() || point.uses.empty()) {
        Refuse(point, "location, function and uses must all be given");
    }
    if (Contains(point.function, "：")) {
        Refuse(point, "the function text holds a colon, where its caption would be cut off");
    }
}

}  // namespace

std::vector<Acupoint> ReadAcupoints(const std::filesystem::path& file) {
    std::vector<Acupoint> points;
    std::map<std::string, std::string> owners;
    for (const Meridian& meridian : kMeridians) owners.emplace(meridian.name, "a meridian");
    auto claim = [&](const Acupoint& point, const std::string& word) {
        const auto [owner, fresh] = owners.emplace(word, point.number);
        if (!fresh) Refuse(point, fmt::format("{} already belongs to {}", word, owner->second));
    };

    auto meridian = kMeridians.begin();
    int ordinal = 1, line_number = 0;
    for (const std::string& line : Split(ReadFile(file), "\n")) {
        ++line_number;
        if (Trim(line).empty() || line.starts_with('#') || Trim(line) == kHeading) continue;
        Acupoint point = ParseRow(line, fmt::format("{}:{}", file.string(), line_number));
        if (meridian == kMeridians.end()) Refuse(point, "a row after the last point");
        point.meridian = &*meridian;
        point.ordinal = ordinal;
        CheckCells(point);
        claim(point, point.code);
        claim(point, point.name);
        for (const std::string& alias : point.aliases) claim(point, alias);
        points.push_back(std::move(point));
        if (++ordinal > meridian->points) {
            ++meridian;
            ordinal = 1;
        }
    }
    if (meridian != kMeridians.end()) {
        throw std::runtime_error(fmt::format("{}:{}: the table ends before {}{}", file.string(),
                                             line_number, meridian->letters, ordinal));
    }
    return points;
}

}  // namespace atlas::content
