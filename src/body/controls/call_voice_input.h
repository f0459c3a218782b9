#pragma once

#include "body/body_manager.h"
#include "shell/host/host_activity.h"

namespace atlas {

/// On the voice search button: asks the host to listen, and selects the acupoint that it heard.
class CallVoiceInput : public HostReceiver {
public:
    engine::Ref<BodyManager1> manager;

    void OnClick();
    /// The host's answer: an acupoint code.
    void DoSelect(const std::string& str) { manager->selectXueWeiByCode(str, nullptr); }

private:
    void OnEnable() override;
    void Start() override;

    bool is_Called = false;
};

}  // namespace atlas
