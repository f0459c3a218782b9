#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace atlas {

/// The way back through the scenes that have been visited.
class SeceneStack {
public:
    static SeceneStack& Singleton();

    /// Going back will lead to `currentProxy`, or without one to the scene that is in now.
    void LoadScene(const std::string& Str, const std::optional<std::string>& currentProxy = {});
    /// Stays where it is when there is no way back.
    void LoadLastScene();

private:
    std::vector<std::string> LastScene;
};

/// For a button that opens the scene "AR".
class CallAR : public engine::Component {
public:
    void DoCall() { SeceneStack::Singleton().LoadScene("AR", "loadtonren"); }
};

}  // namespace atlas
