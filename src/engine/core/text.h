#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

/// Conversions never fail: broken bytes and lone surrogates become U+FFFD. No locale is consulted.
namespace atlas::engine {

std::u16string ToUtf16(std::string_view utf8);
std::u32string ToUtf32(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);
std::string ToUtf8(std::u32string_view utf32);

constexpr bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c < 0xDC00;
}
constexpr bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c < 0xE000;
}
/// The first `units` 16-bit units, or one fewer where that would cut a surrogate pair.
std::u16string_view Left(std::u16string_view text, std::size_t units);

/// Without leading and trailing ASCII white space.
std::string_view Trim(std::string_view text);
/// Empty pieces are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
/// An empty `from` replaces nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ToLowerAscii(std::string_view text);
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// The whole text as a decimal number; white space around it and a sign are allowed. None for
/// anything else, a value out of range or one that is not finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace atlas::engine
