#include "account/ui/avatar_action.h"
#include "workbench/account/testjson.h"
#include "workbench/bench.h"

namespace atlas::workbench {
namespace {

void BuildWebTrials(const Bench& bench) {
    const Ref<testjson> trials = bench.holder.AddChild("Trials").AddComponent<testjson>();
    const ui::Builder panel = bench.canvas.Child("Panel").Panel().Size(620, 260).Column().Pad();
    const Ref<InputField> field = panel.Field("CipherField").Hint("A text").Get<InputField>();
    const Ref<Text> outcome = panel.Text("Outcome").Flex().Aligned(Align::TopLeft).Get<Text>();
    trials->finished.Add([outcome](const std::string& text) { outcome->SetText(text); });

    const auto in_place = [field, outcome](std::string (*cipher)(std::string_view)) {
        return [=] {
            try {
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
    const ui::Builder row = bench.canvas.Child("Users").Panel().Row(theme::kPadding).Pad().Fit();
    for (const int user : {1, 2, 3}) {
        const ui::Builder column = row.Child("User").Column().Width(100).FitHeight();
        const ui::Builder picture = column.Image(fmt::format("Avatar{}", user)).Size(100);
        picture.Add<AvatorUI::AvatarImage>().userID = user;
        column.Text("Caption", fmt::format("user {}", user), theme::kCaption);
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
