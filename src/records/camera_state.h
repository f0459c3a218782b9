#pragma once

#include <string>
#include <vector>

namespace atlas {

/// A pose as notes store it: the pivot's world position and rotation, then the camera's local
/// position and rotation, each like "(0.000000000, 1.500000000, -2.250000000)".
struct CameraState {
    std::vector<std::string> state;
};

}  // namespace atlas
