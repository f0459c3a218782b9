#pragma once

#include "engine/core/system/files.h"
#include "engine/scene/scene_object.h"

namespace atlas::workbench {

/// Three trials: an upload to an object store, a threaded upload to the account service, and a text
/// cipher. All that they need comes from the "trial_" settings, none of which is ever logged.
class testjson final : public engine::Component {
public:
    /// The settings that hold the cipher's 16 ASCII characters each.
    static constexpr char Key[] = "trial_key", IV[] = "trial_iv";
    static constexpr char kObjectKey[] = "avatar/1.gif";

    /// What an upload came to, as it was logged.
    engine::Event<const std::string&> finished;

    /// Both return at once, and log what goes wrong.
    void CloudUploadAsync();
    void testRefresh(const std::string& Authorization = {});
    void OnloadResult(const std::string& state);

    /// Blocks while it posts the file to `uploadUrl`, with no query and no token. Gives the reply's
    /// text, or "error".
    static std::string UploadImage(const std::string& uploadUrl, const engine::Path& imgPath);

    /// AES-128 in CBC mode, between UTF-8 and Base64. They throw `std::invalid_argument` for an
    /// empty or malformed text, and `std::runtime_error` for a bad or wrong key.
    static std::string EncryptString(std::string_view plainText);
    static std::string DecryptString(std::string_view cipherStr);

private:
    void Start() override { engine::LogInfo("testjson"); }
    void OnCloudResult(const std::string& text);
};

}  // namespace atlas::workbench
