/*
 * Builds two bench scenes and lists them for the workbench. The web trials put a text field, an
 * outcome line and four buttons around a `testjson`: the cipher buttons answer at once in the
 * field itself, while the uploads run on and report through `finished`. The avatar scene makes a
 * column for each of the users 1 to 3 and gives `AvatarImage` the user's number.
 */
#include "account/ui/avatar_action.h"
#include "workbench/account/testjson.h"
#include "workbench/bench.h"

namespace atlas::workbench {
namespace {

void BuildWebTrials(const Bench& bench) {
    const engine::Ref<testjson> trials = bench.holder.AddChild("Trials").AddComponent<testjson>();
    const engine::ui::Builder panel =
        bench.canvas.Child("Panel").Panel().Size(620, 260).Column().Pad();
    const engine::Ref<engine::InputField> field =
        panel.Field("CipherField").Hint("A text").Get<engine::InputField>();
    const engine::Ref<engine::Text> outcome =
        panel.Text("Outcome").Flex().Aligned(engine::Align::TopLeft).Get<engine::Text>();
    // Both uploads fire this event when they are done, so the one line shows the outcome of
    // either.
    trials->finished.Add([outcome](const std::string& text) { outcome->SetText(text); });

    // Wraps a cipher function as a click callback. The callback holds copies of the references and
    // of the function pointer, since it outlives this builder.
    const auto in_place = [field, outcome](std::string (*cipher)(std::string_view)) {
        return [=] {
            try {
                // A cipher that throws does so before the field is set, so the typed text stays
                // there beside the error.
                field->SetText(cipher(field->GetText()));
                outcome->SetText("");
            } catch (const std::exception& error) {
                outcome->SetText(error.what());
            }
        };
    };
    bench.AddButton("Encrypt", "Encrypt", in_place(testjson::EncryptString));
    bench.AddButton("Decrypt", "Decrypt", in_place(testjson::DecryptString));
    bench.AddButton("ToStore", "To the store", [trials] { trials->CloudUploadAsync(); });
    bench.AddButton("ToService", "To the service", [trials] { trials->testRefresh(); });
}

void BuildAvatarImage(const Bench& bench) {
    const engine::ui::Builder row =
        bench.canvas.Child("Users").Panel().Row(engine::theme::kPadding).Pad().Fit();
    for (const int user : {1, 2, 3}) {
        const engine::ui::Builder column = row.Child("User").Column().Width(100).FitHeight();
        const engine::ui::Builder picture = column.Image(fmt::format("Avatar{}", user)).Size(100);
        picture.Add<AvatorUI::AvatarImage>().userID = user;
        column.Text("Caption", fmt::format("user {}", user), engine::theme::kCaption);
    }
}

}  // namespace

SceneList AccountScenes() {
    return {
        {"web-trials", "testjson: a text cipher, and uploads to an object store and the service.",
         "Fill in the trial_ lines of settings.conf; then type a text, or send a file.",
         BuildWebTrials},
        {"avatar-image", "AvatarImage: a user's small avatar, for any screen.",
         "Give --server; a user without an avatar gets the default one.", BuildAvatarImage},
    };
}

}  // namespace atlas::workbench
