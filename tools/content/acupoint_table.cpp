/*
 * Reads the acupoint table and refuses it at the first broken rule, so a returned list is complete
 * and in order. ReadAcupoints walks the rows alongside kMeridians and expects each meridian's
 * points in turn; PointIn turns a row into a point, NeedlingIn takes the needling cell apart, and
 * CheckCells tests the other cells. The code relies on row.Fail not returning, since it goes on to
 * use what was just checked. The points keep pointers into kMeridians.
 */
#include "content/acupoint_table.h"

#include <algorithm>
#include <map>

#include "content/table.h"
#include "engine/core/text.h"

namespace atlas::content {
namespace {

/// The search field takes nothing else for a name.
bool IsChinese(std::string_view text) {
    // Needs its own test for empty text, because all_of holds for an empty range.
    return !text.empty() && std::ranges::all_of(engine::ToUtf32(text), [](char32_t c) {
        return c >= 0x4E00 && c <= 0x9FA5;
    });
}

/// One of the kinds that docs/content.md lists for the category column.
bool IsCategory(std::string_view item) {
    static constexpr std::string_view kWhole[] = {
        "井穴",       "荥穴",     "输穴",     "经穴",   "合穴",   "原穴",       "络穴",    "郄穴",
        "八脉交会穴", "八髎之一", "冲脉所起", "肓之原", "膏之原", "阳维所别属", "脾之大络"};
    static constexpr std::string_view kEnds[] = {"募穴",   "背俞穴", "下合穴",
                                                 "脉郄穴", "交会穴", "之会"};
    // Converted so that the sizes below count characters; in UTF-8 each of these takes three
    // bytes.
    const std::u32string text = engine::ToUtf32(item);
    if (std::ranges::find(kWhole, item) != std::end(kWhole)) return true;
    if (text.size() == 2 && text[0] == U'属')
        return engine::Contains("木火土金水", engine::ToUtf8(text.substr(1)));
    // The size demands something between the two: 通任脉 passes, 通脉 does not.
    if (text.size() > 2 && text[0] == U'通' && text.back() == U'脉') return true;
    // Four characters, one for what meets there, and 会 make six, as in 八会穴之气会.
    if (text.size() == 6 && item.starts_with("八会穴之") && text.back() == U'会') return true;
    // An ending needs something before it: 胃之募穴 passes, 募穴 alone does not.
    return std::ranges::any_of(kEnds, [&](std::string_view end) {
        return item.ends_with(end) && item.size() > end.size();
    });
}

/// The depth of "五分", "一寸二分", "一寸半" in tenths of a cun; 0 for anything else.
int TenthsIn(std::u32string_view amount) {
    constexpr std::u32string_view kDigits = U"一二三四五六七八九";
    const auto digit = [&](std::size_t i) {
        // The position plus one is the digit's value, 5 for 五. For a character that is no digit,
        // find gives npos, and adding one wraps it to 0.
        return i < amount.size() ? static_cast<int>(kDigits.find(amount[i]) + 1) : 0;
    };
    if (amount.size() == 2 && digit(0) > 0 && amount[1] == U'分') return digit(0);
    if (amount.size() < 2 || digit(0) == 0 || amount[1] != U'寸') return 0;
    if (amount.size() == 2) return digit(0) * 10;
    if (amount.size() == 3 && amount[2] == U'半') return digit(0) * 10 + 5;
    // 一寸二分 is 1 * 10 + 2 = 12 tenths.
    if (amount.size() == 4 && digit(2) > 0 && amount[3] == U'分') return digit(0) * 10 + digit(2);
    return 0;
}

/// A depth, "三分", "五分至一寸" or "五至八分", is well formed if it is one amount or rises from
/// one to a deeper one.
bool IsDepth(std::u32string_view depth) {
    const std::size_t to = depth.find(U'至');
    if (to == depth.npos) return TenthsIn(depth) > 0;
    std::u32string from(depth.substr(0, to));
    // For 五至八分 this is 五, which becomes 五分 below, so the range runs from 5 to 8 tenths.
    const std::u32string_view until = depth.substr(to + 1);
    // "五至八分" takes the unit of its deeper end.
    if (from.size() == 1) from += until.back();
    const int shallow = TenthsIn(from), deep = TenthsIn(until);
    // A malformed end counts as 0, so it fails here as well, as do equal depths.
    return shallow > 0 && shallow < deep;
}

/// "直刺五分至一寸；可灸；不可深刺": the method, moxibustion, and the cautions if there are any.
Needling NeedlingIn(const Row& row) {
    const std::vector<std::string> parts = engine::Split(row["needling"], "；");
    if (parts.size() < 2 || parts.size() > 3 || std::ranges::any_of(parts, &std::string::empty)) {
        row.Fail(
            "needling must be its method, then 可灸, 禁灸 or 不宜灸, then any cautions, "
            "parted by ；");
    }
    Needling needling{parts[0], parts[1], parts.size() > 2 ? parts[2] : ""};
    if (needling.moxa != "可灸" && needling.moxa != "禁灸" && needling.moxa != "不宜灸") {
        row.Fail(fmt::format("moxibustion is 可灸, 禁灸 or 不宜灸, not {}", needling.moxa));
    }
    if (engine::Contains(row["needling"], "。"))
        row.Fail("needling holds a full stop, which the book adds");
    // A forbidden needling has no angle or depth to check.
    if (needling.method == "禁针") return needling;
    bool angled = false;
    for (const std::string& clause : engine::Split(needling.method, "，")) {
        const std::u32string text = engine::ToUtf32(clause);
        std::size_t after = 0;
        for (std::u32string_view angle : {U"直刺", U"斜刺", U"平刺"}) {
            const std::size_t at = text.rfind(angle);
            // Keeps the end of the last angle named: in 斜刺或平刺五分 the ends are 2 and 5, so the depth
            // is read from 五分. A match ends at 2 or later, which leaves 0 to mean that none was
            // found.
            if (at != text.npos) after = std::max(after, at + angle.size());
        }
        // A clause without an angle is free wording and needs no depth, as long as another clause
        // names one.
        if (after == 0) continue;
        angled = true;
        if (!IsDepth(std::u32string_view(text).substr(after))) {
            row.Fail(fmt::format("{} must end in a depth such as 五分至一寸", clause));
        }
    }
    if (!angled) row.Fail("the needling method must be 禁针 or name 直刺, 斜刺 or 平刺");
    return needling;
}

// The ordinal is the place that the caller expects, while number is what the row claims;
// CheckCells compares them. Pass an element of kMeridians itself, since its address is kept.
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
            .uses = row["uses"],
            .needling = NeedlingIn(row)};
}

void CheckCells(const Row& row, const Acupoint& point) {
    const std::string number = fmt::format("{}{}", point.meridian->letters, point.ordinal);
    if (point.number != number) {
        row.Fail(fmt::format("{} stands where {} should", point.number, number));
    }
    const std::string prefix = fmt::format("{}_", point.meridian->code);
    // The bare prefix needs its own test, because a search in the empty rest finds no wrong
    // letter.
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
    if (engine::Contains(point.uses, "刺") || engine::Contains(point.uses, "灸")) {
        row.Fail("the uses speak of needling or moxibustion, which belong in the needling column");
    }
    if (!point.category.empty()) {
        for (const std::string& item : engine::Split(point.category, "，")) {
            if (!IsCategory(item)) row.Fail(item + " is no kind of category that the book knows");
        }
    }
}

}  // namespace

std::vector<Acupoint> ReadAcupoints(const std::filesystem::path& file) {
    std::vector<Acupoint> points;
    std::map<std::string, std::string> owners;
    // Entered first, so that no point can take a meridian's name as its code, name or alias.
    for (const Meridian& meridian : kMeridians) owners.emplace(meridian.name, "a meridian");

    auto meridian = kMeridians.begin();
    int ordinal = 1;
    for (const Row& row : ReadTable(file, {"number", "code", "name", "aliases", "rule", "category",
                                           "location", "function", "uses", "needling"})) {
        if (meridian == kMeridians.end()) row.Fail("a row after the last point");
        // The reference holds until the next emplace_back may move the points, so it must not be
        // kept beyond this pass.
        const Acupoint& point = points.emplace_back(PointIn(row, *meridian, ordinal));
        CheckCells(row, point);

        std::vector<std::string> words{point.code, point.name};
        words.insert(words.end(), point.aliases.begin(), point.aliases.end());
        for (const std::string& word : words) {
            // emplace leaves an existing entry alone and returns it, so the message names the
            // earlier owner. An alias that repeats its own point's name is refused too.
            const auto [owner, fresh] = owners.emplace(word, point.number);
            if (!fresh) row.Fail(fmt::format("{} already belongs to {}", word, owner->second));
        }
        // With 11 points, the row of ordinal 11 raises it to 12, and the next row starts the
        // following meridian at 1.
        if (++ordinal > meridian->points) {
            ++meridian;
            ordinal = 1;
        }
    }
    // After a full table the iterator stands at the end; otherwise it and the ordinal name the
    // first point that is missing, even for a table without rows.
    if (meridian != kMeridians.end()) {
        throw engine::FileError(file, fmt::format("ends before {}{}", meridian->letters, ordinal));
    }
    return points;
}

}  // namespace atlas::content
