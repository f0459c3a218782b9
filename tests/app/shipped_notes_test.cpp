#include "app/frame_test.h"
#include "app/scene_builder.h"
#include "shell/services/tavelin_names.h"

namespace atlas {
namespace {

using ShippedNotes = FrameTest;

TEST_F(ShippedNotes, AreCopiedAtTheFirstStartOnly) {
    Folders folders = Folders::Current();
    folders.package = folders.cache / "package";
    Folders::SetCurrent(folders);
    WriteFileAtomically(folders.package / "graffiti/graffiti.txt", "42\n");
    WriteFileAtomically(folders.package / "graffiti/42/comment.txt", "{}");
    const auto wake = [this] { DestroyNow(app.Find("Scene").AddComponent<SceneBuilder>()); };
    const Path note = TavelinNames::ID2GraffitiPath("42");

    wake();
    EXPECT_EQ(ReadFile(note / "comment.json"), "{}");
    std::filesystem::remove_all(note);
    wake();
    EXPECT_FALSE(std::filesystem::exists(note));
}

}  // namespace
}  // namespace atlas
