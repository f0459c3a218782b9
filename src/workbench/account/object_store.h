#pragma once

#include <chrono>
#include <string>

#include "engine/core/log.h"

namespace atlas::workbench {

/// A bucket of an object store that takes addresses signed in their query (Signature Version 4),
/// as most do.
struct ObjectStore {
    /// How long a signed address is good for.
    static constexpr int kCredentialSeconds = 600;

    std::string endpoint, region, bucket, access_key_id, secret_key;

    /// Where a PUT stores that object. The address is as good as a password while it lasts. Throws,
    /// quoting no value, if a field is empty or the endpoint is neither https nor on this machine.
    std::string SignedPutUrl(std::string_view key, std::chrono::system_clock::time_point now) const;
};

}  // namespace atlas::workbench
