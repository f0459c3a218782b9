#include "shell/return/ret_button.h"

#include <algorithm>

#include "engine/ui/controls/button.h"

namespace atlas {

void RetButton::Start() {
    GetComponent<engine::Button>()->clicked.Add(this, &RetButton::OnClick);
    Object().SetActive(!m_Cmds.empty());
}

void RetButton::Push(RetCommd cmd) {
    m_Cmds.push_back(std::move(cmd));
    engine::LogWarning("{} Push {}", Object().Name(), m_Cmds.size());
    if (Object().ActiveSelf()) return;
    Object().SetActive(true);
    engine::LogInfo("{} SetActive(true)", Object().Name());
}

std::optional<RetCommd> RetButton::Pop() {
    if (m_Cmds.empty()) return std::nullopt;
    RetCommd cmd = std::move(m_Cmds.back());
    m_Cmds.pop_back();
    if (m_Cmds.empty()) Object().SetActive(false);
    return cmd;
}

void RetButton::Clear(const RetCommd& cmd) {
    while (!m_Cmds.empty() && m_Cmds.back() == cmd) Pop();
}

void RetButton::ClearTo(const RetCommd& cmd) {
    if (std::ranges::find(m_Cmds, cmd) == m_Cmds.end()) return;
    // Dropping a command may free what `cmd` is a member of.
    const RetCommd& last = cmd;
    for (auto popped = Pop(); popped && *popped != last;) popped = Pop();
}

void RetButton::OnClick() {
    // Popped first: the command may push another, or destroy the view that pushed it.
    if (const auto cmd = Pop()) (*cmd)();
}

}  // namespace atlas
