#pragma once

#include "engine/core/system/files.h"

namespace atlas::content {

/// The project's content/ folder, from which the package was made.
inline engine::Path SourceFolder() {
    return engine::Folders::Current().package.parent_path().parent_path() / "content";
}

}  // namespace atlas::content
