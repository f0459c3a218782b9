#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace atlas::engine {

/// Names and values, in order.
using Fields = std::vector<std::pair<std::string, std::string>>;

/// Escapes every byte but letters, digits and "-._~".
std::string PercentEncode(std::string_view text);
/// "name=value&name=value", as a form sends it: a space is "+".
std::string FormEncode(const Fields& fields);

std::string EncodeBase64(std::string_view bytes);
/// None unless it is whole groups of four characters of the alphabet.
std::optional<std::string> DecodeBase64(std::string_view text);
/// The same with "-" and "_" for "+" and "/", and without the "=" that fill the last group.
std::string EncodeBase64Url(std::string_view bytes);
std::optional<std::string> DecodeBase64Url(std::string_view text);

/// 32 bytes.
std::string HmacSha256(std::string_view key, std::string_view message);

}  // namespace atlas::engine
