#include "app/screens/privacy_page.h"

#include "engine/scene/resources.h"
#include "shell/ui/main_layout.h"
#include "shell/ui/ui_manager.h"

namespace atlas {
namespace {

constexpr char kPath[] = "prefabs/UI/Canvas_Privacy";

/// The page on show, and the settings panel that opens it.
engine::Static<engine::Ref<engine::SceneObject>> g_page, g_opener;
constexpr float kWidth = 624;

struct Section {
    const char *heading, *text;
};

constexpr Section kSections[] = {
    {"保存在本机的内容",
     "您的笔记、画笔、偏好设置、头像缓存和运行日志只保存在这台电脑上。"
     "本程序没有广告，不统计使用情况，也不上传这些内容。"},
    {"账号",
     "只有设置了账号服务的地址，程序才会联网，且只连接该地址。"
     "登录时会向它发送手机号和密码，更换头像时会发送所选的图片。"
     "密码和登录凭据不写入磁盘，退出程序即清除。"},
    {"麦克风",
     "麦克风从首次录制视频起开启，到改录动图或退出时关闭；"
     "只有录制期间的声音会随视频存入您的视频文件夹。"
     "语音搜索运行的是您自己设置的识别命令，本程序只读取它给出的文字；"
     "该命令如何处理声音，由它自身决定。"},
    {"删除",
     "删除本程序的数据、缓存、配置和日志文件夹，即可清除上述本机内容。"
     "录制的视频和动图请在视频、图片文件夹中自行删除。"},
};

void BuildPrivacyPage(engine::ui::Builder canvas) {
    canvas.Canvas(canvas_order::kPrivacy);
    const engine::ui::Builder page =
        canvas.Scrim("Scrim").Child("PrivacyPage").Panel(engine::theme::kDialog);
    // Where the settings that open it stand, which it then hides whole.
    page.Width(kWidth)
        .At(engine::Align::Center, 0, -kDialogDrop)
        .Column()
        .Pad({28, 16, 28, 28})
        .FitHeight();
    TitleRow(page, "隐私说明", "PrivacyClose");
    page.Rule();
    const engine::ui::Builder body =
        page.Child("PrivacyText").Column(engine::theme::kMargin).FitHeight();
    for (const Section& section : kSections) {
        const engine::ui::Builder block = body.Child("Section").Column(4).FitHeight();
        block.Text("Heading", section.heading, engine::theme::kHeading)
            .Aligned(engine::Align::Left);
        block.Text("Text", section.text, {engine::Font::Sans, 19, engine::theme::kText})
            .Aligned(engine::Align::TopLeft)
            .Get<engine::Text>()
            .SetLineSpacing(1.12f);
    }
}

}  // namespace

void RegisterPrivacyPage() {
    engine::Templates::Register(kPath, BuildPrivacyPage);
}

void SetPrivacyPageOpener(const engine::Ref<engine::SceneObject>& settings) {
    *g_opener = settings;
}

void ShowPrivacyPage() {
    if (*g_page && (*g_page)->Active()) return;
    // A press on the page counts as one outside the settings, which opened it and which the user
    // expects to find again when the page closes.
    const engine::Ref<engine::SceneObject> opener = *g_opener;
    const engine::Ref<engine::SceneObject> settings = opener && opener->Active() ? opener : nullptr;
    const engine::Ref<engine::SceneObject> page = InstantiateOnCamera(kPath, "UICamera_Top");
    *g_page = page;
    page->FindBelow("PrivacyClose")->GetComponent<engine::Button>()->clicked.Add([page, settings] {
        engine::Destroy(page);
        if (settings) settings->SetActive(true);
    });
}

}  // namespace atlas
