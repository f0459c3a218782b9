#include "engine/core/text.h"

#include <utf8.h>

#include <charconv>
#include <cmath>

namespace atlas::engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

template <class F>
void ForEachCodePoint(std::string_view text, F&& take) {
    auto at = text.begin();
    while (at != text.end()) {
        const auto broken = utf8::find_invalid(at, text.end());
        while (at != broken) take(utf8::unchecked::next(at));
        if (at == text.end()) return;
        take(kReplacement);
        // The continuation bytes of a cut character are part of the same damage.
        const bool lead = static_cast<unsigned char>(*at++) >= 0xC2;
        for (int i = 0; lead && i < 2 && at != text.end() && (*at & 0xC0) == 0x80; ++i) ++at;
    }
}

void Append(std::string& out, char32_t c) {
    const bool valid = c <= 0x10FFFF && (c < 0xD800 || c >= 0xE000);
    utf8::unchecked::append(valid ? c : kReplacement, std::back_inserter(out));
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string out;
    ForEachCodePoint(utf8, [&](char32_t c) {
        if (c > 0xFFFF) {
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            c = 0xDC00 + (c & 0x3FF);
        }
        out += static_cast<char16_t>(c);
    });
    return out;
}

std::u32string ToUtf32(std::string_view utf8) {
    std::u32string out;
    ForEachCodePoint(utf8, [&](char32_t c) { out += c; });
    return out;
}

std::string ToUtf8(std::u16string_view utf16) {
    std::string out;
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t c = utf16[i];
        if (IsHighSurrogate(utf16[i]) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (utf16[++i] - 0xDC00);
        }
        Append(out, c);
    }
    return out;
}

std::string ToUtf8(std::u32string_view utf32) {
    std::string out;
    for (char32_t c : utf32) Append(out, c);
    return out;
}

std::u16string_view Left(std::u16string_view text, std::size_t units) {
    if (units > 0 && units < text.size() && IsHighSurrogate(text[units - 1])) --units;
    return text.substr(0, units);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    while (!separator.empty()) {
        const auto at = text.find(separator);
        if (at == std::string_view::npos) break;
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return out;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const auto value = ParseNumber<float>(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace atlas::engine
