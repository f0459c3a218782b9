#pragma once

#include "engine/scene/scene_object.h"

namespace atlas {

/// When it starts, tries each of `SQLiteHelper`'s operations on a fresh "demo.db" in the cache
/// folder, and logs the rows that it reads.
class SQLiteDemo : public engine::Component {
    void Start() override;
};

}  // namespace atlas
