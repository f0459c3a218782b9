#include "app/desktop_host.h"

#include <fcntl.h>
#include <sys/stat.h>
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

[[noreturn]] void ThrowLastError(const engine::Path& path) {
    throw engine::FileError(path, std::generic_category().message(errno));
}

void SyncFolder(const engine::Path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

/// Clips on their way to the album are first moved here, in one step, so that the next start can
/// finish a move that was cut short. A clip of the cache is on this file system.
engine::Path HandOverFolder(const engine::Folders& folders) {
    return folders.cache / "to-album";
}

/// Where a clip is copied to before it takes its name in an album on another file system.
engine::Path PartOf(const engine::Path& album, const engine::Path& clip) {
    return album / fmt::format(".{}.part", clip.filename().string());
}

/// How many names the file has; 0 if it is missing.
nlink_t Links(const engine::Path& file) {
    struct stat status {};
    return ::lstat(file.c_str(), &status) == 0 ? status.st_nlink : 0;
}

enum class Linked { Done, Taken, OtherDisk };

/// Gives `from` the name `to` in one step, unless `to` is taken, or on another file system. Throws
/// for any other failure.
Linked LinkUnlessTaken(const engine::Path& from, const engine::Path& to, bool keep_from) {
    engine::TellWriteProbe(to);
    const auto failed = [&] {
        if (errno == EEXIST) return Linked::Taken;
        if (errno == EXDEV) return Linked::OtherDisk;
        ThrowLastError(from);
    };
    if (!keep_from &&
        ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return Linked::Done;
    }
    if (!keep_from && errno != EINVAL) return failed();
    // Where the file system cannot rename without replacing, a second name takes it as safely.
    if (::link(from.c_str(), to.c_str()) != 0) return failed();
    if (!keep_from) ::unlink(from.c_str());
    return Linked::Done;
}

/// Copies the file to `to` and makes it durable. Throws `engine::FileError`.
void CopyDurably(const engine::Path& from, const engine::Path& to) {
    engine::TellWriteProbe(to);
    std::error_code error;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
    if (error) throw engine::FileError(from, error.message());
    engine::TellWriteProbe(to);
    const int copy = ::open(to.c_str(), O_WRONLY | O_CLOEXEC);
    if (copy < 0 || ::fsync(copy) != 0) {
        if (copy >= 0) ::close(copy);
        ThrowLastError(to);
    }
    ::close(copy);
}

/// Moves the clip into the album under its own name, or the first free one after it
/// ("clip-2.mp4", ...), and never replaces a file. It is never in the album in part: across file
/// systems it is copied to a hidden part file, which then takes the name. Throws
/// `engine::FileError`.
engine::Path MoveIntoAlbum(const engine::Path& clip, const engine::Path& album) {
    const auto name = [&](int copy) {
        if (copy == 1) return album / clip.filename();
        return album /
               fmt::format("{}-{}{}", clip.stem().string(), copy, clip.extension().string());
    };
    int copy = 1;
    for (Linked linked; (linked = LinkUnlessTaken(clip, name(copy), false)) != Linked::OtherDisk;
         ++copy) {
        if (linked == Linked::Done) {
            SyncFolder(album);
            return name(copy);
        }
    }
    const engine::Path part = PartOf(album, clip);
    try {
        CopyDurably(clip, part);
        for (Linked linked; (linked = LinkUnlessTaken(part, name(copy), true)) != Linked::Done;
             ++copy) {
            if (linked == Linked::OtherDisk)
                throw engine::FileError(part, "is not beside the album");
        }
        SyncFolder(album);
    } catch (...) {
        ::unlink(part.c_str());
        throw;
    }
    // A kill from here on is finished at the next start, which sees that the part has two names.
    engine::TellWriteProbe(clip);
    ::unlink(clip.c_str());
    ::unlink(part.c_str());
    return name(copy);
}

engine::Path AlbumOf(const engine::Path& clip, const engine::Folders& folders) {
    return clip.extension() == ".gif" ? folders.pictures : folders.videos;
}

struct Moved {
    std::vector<std::string> paths;
    bool all = true;
};

Moved MoveClips(const std::vector<std::string>& clips, const engine::Folders& folders) {
    Moved moved;
    for (const engine::Path clip : clips) {
        if (clip.empty()) continue;
        engine::Path from = clip;
        try {
            const engine::Path& album = AlbumOf(clip, folders);
            fs::create_directories(album);
            const engine::Path handed = HandOverFolder(folders) / clip.filename();
            std::error_code error;
            fs::create_directories(handed.parent_path(), error);
            // A clip from elsewhere is moved as it is.
            if (!error && clip != handed && LinkUnlessTaken(clip, handed, false) == Linked::Done) {
                from = handed;
            }
            moved.paths.push_back(MoveIntoAlbum(from, album));
        } catch (const std::exception& error) {
            engine::LogFailure("{} is not in the album: {}", clip.string(), error.what());
            moved.all = false;
            // Back where the recorder left it, as the answer says.
            try {
                if (from != clip && LinkUnlessTaken(from, clip, false) == Linked::Done) from = clip;
            } catch (const engine::FileError&) {
                engine::LogError("{} stays in {}", clip.string(), from.string());
            }
            if (std::error_code ignored; fs::exists(from, ignored)) moved.paths.push_back(from);
        }
    }
    return moved;
}

}  // namespace

void DesktopHost::FinishAlbumMoves() {
    const engine::Folders& folders = engine::Folders::Current();
    const engine::Path handed = HandOverFolder(folders);
    std::error_code ignored;
    // Part files that have their name in the album already, and those of copies cut short.
    for (const engine::Path& album : {folders.videos, folders.pictures}) {
        for (const auto& entry : fs::directory_iterator(album, ignored)) {
            const std::string name = entry.path().filename();
            if (!name.starts_with('.') || !name.ends_with(".part")) continue;
            if (Links(entry.path()) > 1)
                ::unlink((handed / name.substr(1, name.size() - 6)).c_str());
            ::unlink(entry.path().c_str());
        }
    }
    std::vector<std::string> clips;
    for (const auto& entry : fs::directory_iterator(handed, ignored)) {
        // One with a second name is in the album already.
        if (Links(entry.path()) > 1) {
            ::unlink(entry.path().c_str());
        } else if (entry.is_regular_file(ignored)) {
            clips.push_back(entry.path());
        }
    }
    if (clips.empty()) return;
    engine::LogInfo("{} clips that the last run was moving go to the album", clips.size());
    const Moved moved = MoveClips(clips, folders);
    if (!moved.all) Tip("录制的文件未能移入相册");
}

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
