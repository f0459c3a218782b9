#include "app/desktop_host.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "app/screens/privacy_page.h"
#include "body/acupoints/synonyms.h"
#include "engine/core/async/workers.h"
#include "engine/core/system/process.h"
#include "engine/core/text.h"
#include "shell/services/config.h"
#include "shell/ui/ui_manager.h"

namespace atlas {
namespace {

namespace fs = std::filesystem;

/// What H.264 players can be relied on to show; an even side is all that the encoder needs.
constexpr char kSizeRange[] = "176,144,1920,1080,2";
constexpr float kTipSeconds = 3;

void Tip(const std::string& message, float seconds = kTipSeconds) {
    if (const auto manager = Singleton<IUIManager>::Instance())
        manager->ShowMessage(message, seconds);
}

/// The code of the first line that is an acupoint's name or alias. Recognisers like to add blanks
/// and punctuation, so only the Chinese characters count.
std::optional<std::string> CodeIn(std::string_view output) {
    const auto dictionary = xueWeiDictionaryAsset::Instance();
    const auto synonyms = SynonymEnviorment::Instance();
    if (!dictionary || !synonyms) return std::nullopt;
    for (const std::string& line : engine::Split(output, "\n")) {
        std::u16string characters = engine::ToUtf16(line);
        std::erase_if(characters, [](char16_t c) { return c < 0x3400 || c > 0xFAFF; });
        const std::string heard = engine::ToUtf8(characters);
        // "合谷穴" is how people say it, but 气穴 has that character in its name.
        const std::string bare = heard.ends_with("穴") ? heard.substr(0, heard.rfind("穴")) : heard;
        for (const std::string& name : {heard, bare}) {
            auto code = dictionary->LookupPinYin(name);
            if (!code) code = dictionary->LookupPinYin(synonyms->ToName(name).value_or(name));
            if (code) return code;
        }
    }
    return std::nullopt;
}

/// False if the name is taken. Throws for any other failure.
bool MoveUnlessTaken(const engine::Path& from, const engine::Path& to) {
    // Made empty and exclusively first, so that nobody's file is ever replaced.
    const int claim = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (claim < 0 && errno == EEXIST) return false;
    if (claim < 0) throw engine::FileError(to, std::generic_category().message(errno));
    const std::shared_ptr<void> closer(nullptr, [claim](void*) { ::close(claim); });

    std::error_code error;
    fs::rename(from, to, error);
    if (error == std::errc::cross_device_link) {
        fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
        if (!error && ::fsync(claim) != 0) error = {errno, std::generic_category()};
        if (!error) std::remove(from.c_str());
    }
    if (!error) return true;
    std::remove(to.c_str());
    throw engine::FileError(from, error.message());
}

struct Moved {
    std::vector<std::string> paths;
    bool all = true;
};

Moved MoveClips(const std::vector<std::string>& clips, const engine::Folders& folders) {
    Moved moved;
    for (const engine::Path clip : clips) {
        if (clip.empty()) continue;
        try {
            const engine::Path& album =
                clip.extension() == ".gif" ? folders.pictures : folders.videos;
            fs::create_directories(album);
            engine::Path to = album / clip.filename();
            for (int copy = 2; !MoveUnlessTaken(clip, to); ++copy) {
                to = album /
                     fmt::format("{}-{}{}", clip.stem().string(), copy, clip.extension().string());
            }
            moved.paths.push_back(to);
        } catch (const std::exception& error) {
            engine::LogFailure("{} is not in the album: {}", clip.string(), error.what());
            moved.all = false;
            if (std::error_code ignored; fs::exists(clip, ignored)) moved.paths.push_back(clip);
        }
    }
    return moved;
}

}  // namespace

std::optional<std::string> DesktopHost::Call(const std::string& method,
                                             const std::string& argument) {
    if (method == kGetSizeRange) return kSizeRange;
    if (method == kRegister) {
        Register(argument);
    } else if (method == kShowPrivacy) {
        ShowPrivacyPage();
    } else if (method == kBeginVoiceInput) {
        if (!m_listening.Running()) m_listening = engine::StartDetached(Listen());
    } else if (method == kMoveToAlbum) {
        engine::StartDetached(MoveToAlbum(argument));
    } else if (method != kClearSplash) {
        engine::LogError("the host has no method {}", method);
    }
    return std::nullopt;
}

void DesktopHost::Register(const std::string& registration) {
    const std::vector<std::string> fields = engine::Split(registration, "|");
    if (fields.size() != 3)
        return engine::LogError("\"{}\" is not tag|object|operation", registration);
    m_receivers[fields[0]] = {fields[1], fields[2]};
}

void DesktopHost::Answer(const std::string& tag, const std::string& argument) const {
    if (!m_receivers.contains(tag)) return;
    const Receiver receiver = m_receivers.at(tag);
    HostReceiver::Deliver(receiver.object, receiver.operation, argument);
}

engine::Routine DesktopHost::Listen() {
    const std::vector<std::string> command = Config::GetWords(Config::kSpeechCommand);
    if (command.empty()) co_return Tip("尚未设置语音识别命令，请直接输入穴位名称");

    const engine::Ref<DesktopHost> self = this;
    Tip("请说出穴位名称…", static_cast<float>(m_speechTimeLimit));
    const engine::Future<engine::ProcessResult> heard = engine::Workers::Run(
        [command, limit = m_speechTimeLimit] { return engine::RunProcess(command, limit); });
    engine::ProcessResult result;
    try {
        result = co_await heard;
    } catch (const std::system_error& error) {
        engine::LogFailure("the speech command cannot be run: {}", error.what());
        co_return Tip("无法运行语音识别命令");
    }
    const std::optional<std::string> code =
        result.exit_code == 0 ? CodeIn(result.output) : std::nullopt;
    if (!code) co_return Tip("没有识别出穴位名称");
    Tip("已识别：" + xueWeiDictionaryAsset::Instance()->LookupChinese(*code).value_or(*code),
        kTipSeconds / 2);
    if (self) Answer(kVoiceTag, *code);
}

engine::Routine DesktopHost::MoveToAlbum(std::string paths) {
    const engine::Ref<DesktopHost> self = this;
    const engine::Future<Moved> moving = engine::Workers::Run(
        [clips = engine::Split(paths, "|"), folders = engine::Folders::Current()] {
            return MoveClips(clips, folders);
        });
    const Moved moved = co_await moving;
    if (!moved.all) Tip("录制的文件未能移入相册");
    if (self) Answer(kAlbumTag, engine::Join(moved.paths, "|"));
}

}  // namespace atlas
