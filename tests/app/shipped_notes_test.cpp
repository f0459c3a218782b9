/*
 * Starts SceneBuilder against a small package of notes and checks what reaches the user's notes
 * folder. Adding the component and destroying it at once stands for one start of the app. Write
 * probes count the writes of a good copy, then make each of them fail in turn.
 */
#include "app/frame_test.h"
#include "app/scene_builder.h"
#include "shell/services/tavelin_names.h"
#include "support/write_faults.h"

namespace atlas {
namespace {

using ShippedNotes = FrameTest;

TEST_F(ShippedNotes, AreCopiedAtTheFirstStartOnly) {
    engine::Folders folders = engine::Folders::Current();
    folders.package = folders.cache / "package";
    engine::Folders::SetCurrent(folders);
    // The list names one note per line; each has a folder of .txt files, which arrive as .json.
    engine::WriteFileAtomically(folders.package / "graffiti/graffiti.txt", "42\n");
    engine::WriteFileAtomically(folders.package / "graffiti/42/comment.txt", "{}");
    const auto wake = [this] {
        engine::DestroyNow(app.Find("Scene").AddComponent<SceneBuilder>());
    };
    const engine::Path note = TavelinNames::ID2GraffitiPath("42");

    wake();
    EXPECT_EQ(engine::ReadFile(note / "comment.json"), "{}");
    // A note the user has deleted must not come back at the next start.
    std::filesystem::remove_all(note);
    wake();
    EXPECT_FALSE(std::filesystem::exists(note));
}

TEST_F(ShippedNotes, ACopyThatFailsAtAnyWriteLeavesNoneAndTheNextStartCopiesAll) {
    engine::Folders folders = engine::Folders::Current();
    folders.package = folders.cache / "package";
    engine::Folders::SetCurrent(folders);
    engine::WriteFileAtomically(folders.package / "graffiti/graffiti.txt", "42\n43\n");
    for (const char* id : {"42", "43"}) {
        for (const char* file : {"comment", "abbrieve"}) {
            engine::WriteFileAtomically(
                folders.package / "graffiti" / id / fmt::format("{}.txt", file), id);
        }
    }
    const auto wake = [this] {
        engine::DestroyNow(app.Find("Scene").AddComponent<SceneBuilder>());
    };
    const engine::Path notes = TavelinNames::GRAFFITI_PATH_ME();
    int writes = 0;
    engine::SetWriteProbe([&](const engine::Path&) { ++writes; });
    wake();
    engine::SetWriteProbe(nullptr);
    // Two notes of two files make four writes, and the copy makes one more.
    ASSERT_EQ(writes, 5);

    for (int failing = 0; failing < writes; ++failing) {
        SCOPED_TRACE(failing);
        std::filesystem::remove_all(notes);
        FailAtWrite(failing);
        wake();
        // The probe must be cleared here, or it would still be in place during the second start.
        engine::SetWriteProbe(nullptr);
        EXPECT_FALSE(std::filesystem::exists(notes));
        EXPECT_EQ(app.TextOf("Tip/Message"),
                  "自带的笔记未能复制，请检查存储空间；下次启动时会再试");

        wake();
        for (const char* id : {"42", "43"}) {
            EXPECT_EQ(engine::ReadFile(notes / id / "comment.json"), id);
            EXPECT_EQ(engine::ReadFile(notes / id / "abbrieve.json"), id);
        }
        // Counts everything beside the notes folder, so a leftover of the failed copy would make
        // it 2.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(notes.parent_path()), {}), 1);
    }
}

}  // namespace
}  // namespace atlas
