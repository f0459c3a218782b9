#pragma once

#include <string>

#include "engine/core/async/future.h"
#include "engine/core/system/files.h"

namespace atlas::engine {

/// The desktop's own player or viewer for each kind of file.
class Viewer {
public:
    /// Whether the file could be opened.
    static Future<bool> Open(const Path& file);
    /// Has that program open files in the desktop's stead, until the statics are reset. An empty
    /// name stands for a desktop without a viewer.
    static void UseProgram(std::string program);
};

}  // namespace atlas::engine
