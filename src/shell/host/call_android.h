#pragma once

#include "engine/ui/controls/button.h"
#include "shell/host/host_activity.h"

namespace atlas {

/// Any call of the host that has no answer.
class CallAndroidFunc {
public:
    static constexpr const char* CLEAR_SPLASH = IHostActivity::kClearSplash;
    static constexpr char PARAM_NULL[] = "";

    CallAndroidFunc() { engine::LogInfo("CallAndroidFunc "); }
    void CallFunc(const std::string& func, const std::string& param) const;
};

/// Shows the controls that need a host, if there is one, and has the privacy button ask for its
/// page.
class CallAndroid : public engine::Component {
public:
    engine::Ref<engine::SceneObject> voiceButton;
    engine::Ref<engine::Button> privacyButton;

private:
    void Start() override;
    void OnPrivacyClick();
};

/// The recorder's way to the host.
class CallVideoCaputured : public HostReceiver {
public:
    /// The host's answer to `MoveToAlbum`: where the clips now are, joined by "|".
    engine::Event<const std::string&> OnAndroidPuttedAlbumHandler;

    /// One path, or several joined by "|".
    void MoveToAlbum(const std::string& path);
    /// None without a host.
    std::optional<std::string> GetSizeRange();
    void OnPuttedAlbum(const std::string& str) { OnAndroidPuttedAlbumHandler.Fire(str); }

private:
    void Awake() override;
};

}  // namespace atlas
