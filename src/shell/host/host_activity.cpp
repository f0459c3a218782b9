#include "shell/host/host_activity.h"

namespace atlas {

std::optional<std::string> CallHost(const std::string& method, const std::string& argument) {
    const engine::Ref<IHostActivity> host = Singleton<IHostActivity>::Instance();
    return host ? host->Call(method, argument) : std::nullopt;
}

void HostReceiver::Deliver(const std::string& object, const std::string& operation,
                           const std::string& argument) {
    for (const engine::Ref<HostReceiver>& receiver :
         engine::SceneObject::FindAllOfType<HostReceiver>()) {
        if (receiver && receiver->Object().Name() == object && receiver->m_operation == operation &&
            receiver->m_answer) {
            receiver->m_answer(argument);
        }
    }
}

void HostReceiver::RegisterWithHost(const std::string& tag, const std::string& operation,
                                    Answer answer) {
    m_operation = operation;
    m_answer = std::move(answer);
    CallHost(IHostActivity::kRegister, fmt::format("{}|{}|{}", tag, Object().Name(), operation));
}

}  // namespace atlas
