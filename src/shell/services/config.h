#pragma once

#include <string>
#include <vector>

#include "engine/core/system/files.h"

namespace atlas {

/// The settings that have no screen: "key = value" lines of "settings.conf" in the configuration
/// folder, which explains each of them. It is read on first use, and written out with nothing set
/// if it is missing. Values may be secrets: never log them.
class Config {
public:
    static constexpr char kServer[] = "server", kSpeechCommand[] = "speech_command";

    static engine::Path File();
    /// Empty when it is not set.
    static std::string Get(const std::string& key);
    /// The value cut at blanks, except within single or double quotes.
    static std::vector<std::string> GetWords(const std::string& key);
    /// For this run only, as from an option. An empty value leaves the file in charge.
    static void Override(const std::string& key, const std::string& value);
};

}  // namespace atlas
