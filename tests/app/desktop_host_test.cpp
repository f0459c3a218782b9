/*
 * Runs speech input and album moves on a real DesktopHost, installed as the IHostActivity
 * singleton by the fixture. A test sends a request as the app does, then drives frames until the
 * worker's result comes back through a callback or a tip. The album tests use real folders and
 * compare bytes as well as names. The kill test counts the write steps of an undisturbed run
 * first, then repeats the run with a kill at each of them.
 */
#include "app/desktop_host.h"

#include "app/frame_test.h"
#include "body/acupoints/synonyms.h"
#include "engine/core/async/workers.h"
#include "shell/host/call_android.h"
#include "shell/services/config.h"
#include "support/write_faults.h"

namespace atlas {
namespace {

class VoiceEar : public HostReceiver {
public:
    // Holds the last code received. The test clears it before each command, so an empty string
    // afterwards means that no code was sent.
    std::string code;

private:
    void Awake() override {
        RegisterWithHost(IHostActivity::kVoiceTag, "DoSelect",
                         [this](const std::string& heard) { code = heard; });
    }
};

class Host : public FrameTest {
protected:
    static constexpr double kSpeechSeconds = 1;

    // The FrameTest constructor has already loaded the scene, so the host is installed into a
    // running app.
    Host() { Singleton<IHostActivity>::SetInstance(std::make_shared<DesktopHost>(kSpeechSeconds)); }

    std::string Clip(const std::string& name, std::string_view bytes) const {
        engine::WriteFileAtomically(folders.cache / name, bytes);
        return folders.cache / name;
    }
    // Sends the paths, joined by bars, and runs frames until the handler fires. The optional keeps
    // "no answer yet" apart from an empty answer, and the answer must not arrive inside the call
    // itself.
    std::string MoveToAlbum(const std::string& paths) {
        auto& album = engine::SceneObject::Create("Recorder").AddComponent<CallVideoCaputured>();
        std::optional<std::string> answer;
        album.OnAndroidPuttedAlbumHandler.Add([&](const std::string& moved) { answer = moved; });
        album.MoveToAlbum(paths);
        EXPECT_FALSE(answer);
        EXPECT_TRUE(app.WaitUntil([&] { return answer.has_value(); }));
        // The handler refers to the local answer, so its component has to go before this function
        // returns.
        engine::DestroyNow(album.Object());
        return answer.value_or("");
    }

    // Taken once at construction, so a test that switches the current folders can put these back.
    const engine::Folders folders = engine::Folders::Current();
    engine::LogCapture log;
};

TEST_F(Host, WhatTheSpeechCommandPrintsBecomesACodeOrATip) {
    engine::SceneObject& voice = engine::SceneObject::Create("Voice");
    voice.AddComponent<xueWeiDictionaryAsset>();
    voice.AddComponent<SynonymEnviorment>();
    auto& ear = voice.AddComponent<VoiceEar>();
    struct Case {
        const char *command, *code, *tip;
    };
    // Each case holds a command, the code expected and a part of the tip. In the printf case the
    // earlier line, the inner spaces, the 穴 and the full stop do not prevent a match: 合 谷 穴。 still
    // gives dachang_hegu. 客主人 is found through its synonym 上关. A known name printed by a command
    // that exits with 1 gives no code.
    for (const Case& c :
         {Case{"", "", "尚未设置"}, Case{"echo 太渊", "fei_taiyuan", "太渊"},
          Case{"printf 'ready\\n合 谷 穴。\\n'", "dachang_hegu", "合谷"},
          Case{"echo 客主人", "dan_shangguan", "上关"},
          Case{"echo 你好; echo 太渊", "", "没有识别"},
          Case{"sh -c 'echo 太渊; exit 1'", "", "没有识别"}, Case{"sleep 60", "", "没有识别"},
          Case{"/no/such/program", "", "无法运行"}}) {
        ear.code.clear();
        Config::Override(Config::kSpeechCommand, c.command);
        CallHost(IHostActivity::kBeginVoiceInput);
        EXPECT_EQ(ear.code, "");
        // Waits for the worker first; the two frames after it let the result reach the receiver
        // and the tip.
        ASSERT_TRUE(app.WaitUntil([] { return !engine::Workers::Busy(); }));
        app.Frames(2);
        EXPECT_EQ(ear.code, c.code) << c.command;
        EXPECT_NE(app.TextOf("Message").find(c.tip), std::string::npos) << c.command;
    }
}

TEST_F(Host, ClipsGoToTheAlbumAndReplaceNothing) {
    engine::WriteFileAtomically(folders.videos / "clip.mp4", "older");
    const std::string video = Clip("clip.mp4", "newer"), gif = Clip("clip.gif", "gif");
    // The doubled bar makes an empty entry, which leaves no trace in the answer. Results keep the
    // order of the request, and the taken name clip.mp4 becomes clip-2.mp4.
    EXPECT_EQ(MoveToAlbum(video + "||" + gif), (folders.videos / "clip-2.mp4").string() + "|" +
                                                   (folders.pictures / "clip.gif").string());
    EXPECT_EQ(engine::ReadFile(folders.videos / "clip.mp4") +
                  engine::ReadFile(folders.videos / "clip-2.mp4"),
              "oldernewer");
    EXPECT_FALSE(std::filesystem::exists(video));
}

TEST_F(Host, AClipThatCannotBeMovedIsKeptAndReported) {
    EXPECT_EQ(MoveToAlbum(folders.cache / "missing.mp4"), "");
    EXPECT_TRUE(std::filesystem::is_empty(folders.videos));

    // A plain file in place of the folder makes the move fail even for a user whom permissions
    // would not stop.
    std::filesystem::remove(folders.videos);
    engine::WriteFileAtomically(folders.videos, "a file where the folder should be");
    const std::string video = Clip("clip.mp4", "video");
    // A failed move answers with the source path, so the caller can still find the clip.
    EXPECT_EQ(MoveToAlbum(video), video);
    EXPECT_EQ(engine::ReadFile(video), "video");
    EXPECT_TRUE(app.Shows("Canvas_MessageTip"));
}

TEST_F(Host, AMoveFromAnotherFileSystemIsFinishedEvenAtExit) {
    // A rename cannot cross file systems, so a clip in /dev/shm has to be copied and then removed.
    // Borrowing the data folder's name keeps it apart from runs with other folders.
    const engine::Path clip =
        engine::Path("/dev/shm") / folders.data.filename().replace_extension(".mp4");
    engine::WriteFileAtomically(clip, "video");
    CallHost(IHostActivity::kMoveToAlbum, clip);
    // No frame runs after the request, so stopping the workers must itself wait for the move.
    engine::Workers::Stop();
    // Removing returns false if nothing was there: this proves the source is gone, and clears it
    // away if it is not.
    EXPECT_FALSE(std::filesystem::remove(clip));
    EXPECT_EQ(engine::ReadFile(folders.videos / clip.filename()), "video");
}

// The next start finishes a move that a kill cut short.
TEST_F(Host, AKillAtAnyStepOfAMoveLeavesTheClipWholeAndTheNextStartPutsItInTheAlbum) {
    for (const bool other_disk : {false, true}) {
        SCOPED_TRACE(other_disk);
        engine::Folders moving = folders;
        if (other_disk) moving.videos = engine::Path("/dev/shm") / folders.data.filename();
        engine::Folders::SetCurrent(moving);
        const engine::Path album = moving.videos, handed = folders.cache / "to-album/clip.mp4";
        // With the error code a folder that does not exist gives an empty map instead of an
        // exception.
        const auto files = [](const engine::Path& folder) {
            std::map<std::string, std::string> found;
            std::error_code ignored;
            for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
                found[entry.path().filename()] = engine::ReadFile(entry.path());
            return found;
        };
        const auto prepare = [&] {
            std::filesystem::remove_all(album);
            engine::WriteFileAtomically(album / "clip.mp4", "older");
            engine::WriteFileAtomically(handed, "newer");
        };
        int steps = 0;
        prepare();
        engine::SetWriteProbe([&](const engine::Path&) { ++steps; });
        DesktopHost::FinishAlbumMoves();
        engine::SetWriteProbe(nullptr);
        // The count sets the kill points below, so a change in the steps of a move shows up here
        // first.
        ASSERT_EQ(steps, other_disk ? 6 : 2);

        const std::map<std::string, std::string> done{{"clip.mp4", "older"},
                                                      {"clip-2.mp4", "newer"}};
        // The last value lies past the final write. With 2 steps, 0 and 1 are killed and 2 runs to
        // its end.
        for (int killed_at = 0; killed_at <= steps; ++killed_at) {
            SCOPED_TRACE(killed_at);
            prepare();
            EXPECT_EQ(KilledAtWrite(killed_at, &DesktopHost::FinishAlbumMoves), killed_at < steps);
            for (const auto& [name, bytes] : files(album)) {
                // A kill may leave a partial file under a name with a leading dot, but a visible
                // name must hold complete bytes.
                if (!name.starts_with('.')) {
                    EXPECT_EQ(bytes, done.at(name)) << name;
                }
            }
            DesktopHost::FinishAlbumMoves();
            // The map includes dot names too, so the second run must also have cleared the partial
            // files.
            EXPECT_EQ(files(album), done);
            EXPECT_TRUE(std::filesystem::is_empty(handed.parent_path()));
        }
        std::filesystem::remove_all(album);
    }
    engine::Folders::SetCurrent(folders);
}

TEST_F(Host, WithoutAHostThereIsNoSizeRange) {
    auto& album = engine::SceneObject::Create("Recorder").AddComponent<CallVideoCaputured>();
    EXPECT_TRUE(album.GetSizeRange());
    // The host is looked up at each call, so the same component loses its range once the singleton
    // is empty.
    Singleton<IHostActivity>::SetInstance(nullptr);
    EXPECT_FALSE(album.GetSizeRange());
}

}  // namespace
}  // namespace atlas
