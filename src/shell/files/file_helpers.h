#pragma once

#include <cstdint>
#include <string>

#include "engine/core/system/files.h"

namespace atlas::Utility {

/// The whole file as UTF-8, converted if a byte-order mark names another encoding. Throws
/// `FileError`.
std::string ReadFileStream(const engine::Path& path);

/// Makes the folder and its parents. Errors are left for the write that follows to meet.
void EnsureDirectory(const engine::Path& path);

/// A random id, as often negative as not.
std::int64_t NewGUID();

}  // namespace atlas::Utility
