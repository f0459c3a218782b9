#include "shell/host/call_android.h"

namespace atlas {

void CallAndroidFunc::CallFunc(const std::string& func, const std::string& param) const {
    engine::LogInfo("CallFunc ");
    CallHost(func, param);
}

void CallAndroid::Start() {
    engine::LogInfo("CallAndroid ");
    if (!Singleton<IHostActivity>::Instance()) return;
    voiceButton->SetActive(true);
    privacyButton->Object().SetActive(true);
    privacyButton->clicked.Add(this, &CallAndroid::OnPrivacyClick);
}

void CallAndroid::OnPrivacyClick() {
    engine::LogInfo("OnPrivacyClick ");
    CallHost(IHostActivity::kShowPrivacy);
}

void CallVideoCaputured::Awake() {
    engine::LogInfo("CallVideoCaputured Awake");
    RegisterWithHost(IHostActivity::kAlbumTag, "OnPuttedAlbum",
                     {this, &CallVideoCaputured::OnPuttedAlbum});
}

void CallVideoCaputured::MoveToAlbum(const std::string& path) {
    engine::LogInfo("MoveToAlbum ");
    CallHost(IHostActivity::kMoveToAlbum, path);
}

std::optional<std::string> CallVideoCaputured::GetSizeRange() {
    std::optional<std::string> range = CallHost(IHostActivity::kGetSizeRange);
    engine::LogInfo("GetSizeRange {}", range.value_or(""));
    return range;
}

}  // namespace atlas
