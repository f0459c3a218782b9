#include "app/frame_test.h"
#include "app/scene_builder.h"
#include "shell/services/tavelin_names.h"

namespace atlas {
namespace {

using ShippedNotes = FrameTest;

TEST_F(ShippedNotes, AreCopiedAtTheFirstStartOnly) {
    engine::Folders folders = engine::Folders::Current();
    folders.package = folders.cache / "package";
    engine::Folders::SetCurrent(folders);
    engine::WriteFileAtomically(folders.package / "graffiti/graffiti.txt", "42\n");
    engine::WriteFileAtomically(folders.package / "graffiti/42/comment.txt", "{}");
    const auto wake = [this] {
        engine::DestroyNow(app.Find("Scene").AddComponent<SceneBuilder>());
    };
    const engine::Path note = TavelinNames::ID2GraffitiPath("42");

    wake();
    EXPECT_EQ(engine::ReadFile(note / "comment.json"), "{}");
    std::filesystem::remove_all(note);
    wake();
    EXPECT_FALSE(std::filesystem::exists(note));
}

}  // namespace
}  // namespace atlas
