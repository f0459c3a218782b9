#pragma once

#include <optional>
#include <vector>

#include "engine/scene/scene_object.h"
#include "shell/return/cmd_path_attacher.h"

namespace atlas {

/// The on-screen return button: a stack of commands, shown while the stack is not empty. Its object
/// carries a button.
class RetButton : public engine::Component {
public:
    using RetCommd = atlas::RetCommd;

    void Push(RetCommd cmd);
    /// Takes the top command off without running it.
    std::optional<RetCommd> Pop();
    /// Drops the commands equal to `cmd` that lie on top.
    void Clear(const RetCommd& cmd);
    /// Drops commands down to and including `cmd`. Does nothing if it is absent.
    void ClearTo(const RetCommd& cmd);

private:
    void Start() override;
    void OnClick();

    std::vector<RetCommd> m_Cmds;
};

}  // namespace atlas
