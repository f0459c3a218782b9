#pragma once

#include <string>

#include "engine/core/system/files.h"

namespace atlas::engine {

/// Numbers kept across runs under text keys. A key that is absent, or holds the other kind of
/// number, reads as the fallback. Main thread only.
class Preferences {
public:
    /// Reads `file`, where `Save` will write. A damaged file is renamed to "<file>.damaged".
    static void Open(const Path& file);
    /// Writes the file if anything has changed. A failure is logged and gives false.
    static bool Save();

    static bool Has(const std::string& key);
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void Remove(const std::string& key);
};

}  // namespace atlas::engine
