/*
 * Brings the main scene to life and carries return commands to the return button. Construction
 * publishes the object as the shared ICmdPathAttacher, Awake installs the touch input, the UI
 * manager and the decal factory, and Start connects the recorder, quit and return buttons to their
 * handlers. Commands from elsewhere arrive through Attach and ClearTo and end in retBtn, while the
 * meridian looper feeds the same button through its start and end events.
 */
#include "app/scene_builder.h"

#include "annotation/decal/decal_factory.h"
#include "body/labels/world_space_factory.h"
#include "input/camera/touch_camera_controller.h"
#include "input/menu/menu_bar.h"
#include "input/menu/select_ui_manager.h"
#include "input/touch/touch_grade_setting.h"
#include "input/touch/touch_sourcer.h"
#include "meridian/luopan_looper.h"
#include "recording/panel/menu_button.h"
#include "recording/panel/recorde_paner.h"
#include "script/functions/instruction_set_factory.h"
#include "shell/files/resource_copy.h"
#include "shell/services/tavelin_names.h"
#include "shell/startup/app_life.h"
#include "shell/ui/ui_manager.h"

namespace atlas {
namespace {

using ScenePoints = IUIManager::ScenePoints;

constexpr float kTipSeconds = 5;

/// The note store keeps its texts under ".json" names.
std::string NameFunc(const std::string& name, int type) {
    return Utility::DefaultNameFunc(name, type == Utility::TYPE_TXT ? Utility::TYPE_JSON : type);
}

}  // namespace

// Looks the builder up at each request instead of keeping one, so a factory installed earlier
// still gives the current builder after a newer main scene has replaced gInstance.
class SceneBuilder::UIProviderFactory : public ICmdPathAttacherFactory {
public:
    static void Install() { *instance = std::make_shared<UIProviderFactory>(); }

    engine::Ref<ICmdPathAttacher> GetAttacher() override { return SceneBuilder::Instance(); }
};

/// An item of the menu button that passes everything on.
class SceneBuilder::ItemStater : public MenuButton::ItemSate {
public:
    ItemStater(engine::Action call, engine::Delegate<void(bool)> call2,
               engine::Delegate<bool(engine::Vec2)> hit)
        : m_call(std::move(call)), m_call2(std::move(call2)), m_hit(std::move(hit)) {}

    void IItemSateSwitch() override { m_call(); }
    void IItemSateSwitch(bool b) override { m_call2(b); }
    bool IsHitted(engine::Vec2 pos) override { return m_hit(pos); }

private:
    engine::Action m_call;
    engine::Delegate<void(bool)> m_call2;
    engine::Delegate<bool(engine::Vec2)> m_hit;
};

// Each new builder replaces the one before, both in gInstance and as the shared attacher. Callers
// can find it from here on, well before Start has set retBtn, which is why Attach and ClearTo test
// that reference.
SceneBuilder::SceneBuilder() {
    *gInstance = this;
    Singleton<ICmdPathAttacher>::SetInstance(this);
    UIProviderFactory::Install();
    book_reader::InstructionSetFactory::Instance().SetCommander(this);
}

void SceneBuilder::Awake() {
    WorldSpaceFactory::Init();

    auto& touch = Object().AddComponent<TouchSourcer>();
    TouchGradeSetting::PlayerRefVisitor::LoadToTouchSourcer(touch);
    touch.SetBePreventByUI(true);
    Object().AddComponent<CameraControllerWithTouchSoucer>();

    // Has to be installed before the next line asks for it, and before CopyPreDrawedGraffiti
    // below, which reports a failed copy through the same singleton.
    Singleton<IUIManager>::SetInstance(std::make_shared<UIManager>());
    Singleton<IUIManager>::Instance()->EnterScenePoint(ScenePoints::Normal);

    Singleton<IDcalFactory>::SetInstance(DecalFactory::Instance());
    Object().AddComponent<SelectUIManager>();
    Object().AddComponent<SelectMenuToolBarContainer>().ContainerObj = OperatorMenuParent;
    CopyPreDrawedGraffiti();
}

// Dereferences the public references without a test, so whoever builds the scene must fill them in
// before this runs.
void SceneBuilder::Start() {
    ScenePoints::Register({ScenePoints::Normal, ScenePoints::CommentEdit, ScenePoints::CommentShow},
                          *OperatorMenuParent);
    const engine::Ref<engine::Canvas> canvas = recorder_canvas;
    close_button->AddComponent<CloseScenceButton>();
    auto& menu = record_button->AddComponent<MenuButton>();
    const UIHiTester hitter(canvas->WorldCamera(), canvas, true);
    menu.SetHitter(hitter);
    SetUpReturnButton();

    const engine::Ref<RecordePaner> panel = recorder_panel->AddComponent<RecordePanerWithSlider>();
    panel->SetHitter(hitter.Clone());
    // The lambdas hold their own reference to the panel, since the local one ends with this
    // method.
    menu.Add(std::make_shared<ItemStater>(
        [panel] { panel->SwitchActive(); }, [panel](bool b) { panel->SwitchActive(b); },
        [panel](engine::Vec2 point) { return panel->IsHitted(point); }));
}

void SceneBuilder::SetUpReturnButton() {
    m_looper = engine::SceneObject::FindOfType<JingLuoLuopanLooper>();
    retBtn = return_button->AddComponent<RetButton>();
    // One command serves both handlers, so that the end of the loop clears what its start pushed.
    // The command runs LooperClosebtn, which tells the looper to step down; when the loop ends, by
    // this or another way, the second handler takes the command off the button.
    const RetCommd step_down(this, &SceneBuilder::LooperClosebtn);
    m_looper->OnLoopStartHandlers.Add(this, [this, step_down] { retBtn->Push(step_down); });
    m_looper->OnLoopEndHandlers.Add(this, [this, step_down] { retBtn->Clear(step_down); });
}

void SceneBuilder::LooperClosebtn() {
    m_looper->LoopDown();
}

void SceneBuilder::ClearTo(const RetCommd& func) {
    // Views unwind their commands as they end, which they also do when the whole scene does.
    if (retBtn) retBtn->ClearTo(func);
}

void SceneBuilder::CopyPreDrawedGraffiti() {
    try {
        // Whole or not at all, so that a first start that was cut short copies them again.
        engine::SeedFolder(TavelinNames::GRAFFITI_PATH_ME(), [](const engine::Path& draft) {
            // A false result becomes an exception here, so that SeedFolder does not take a partly
            // filled draft for a finished one.
            if (!Utility::CopyDirList("graffiti/", "graffiti/graffiti", draft.string() + "/",
                                      NameFunc)) {
                throw engine::FileError(draft, "not every shipped note could be copied");
            }
        });
    } catch (const std::exception& error) {
        // A failed copy is logged and shown but not passed on, so Awake still completes and the
        // scene opens without the shipped notes.
        engine::LogFailure("The shipped notes could not be copied: {}", error.what());
        if (const auto ui = Singleton<IUIManager>::Instance()) {
            ui->ShowMessage("自带的笔记未能复制，请检查存储空间；下次启动时会再试", kTipSeconds);
        }
    }
}

}  // namespace atlas
