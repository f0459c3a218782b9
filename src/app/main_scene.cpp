/*
 * Supplies what the main scene needs at three moments: templates registered at the start,
 * resources to load ahead while the loading scene shows, and the function that builds the scene.
 * The frame is built first and its layout is passed to the builders of the body, organs, book,
 * notes, recorder and panels, which attach their own parts to it.
 */
#include "app/main_scene.h"

#include "account/account_screens.h"
#include "annotation/main_view/commen_inputter.h"
#include "annotation/main_view/comment_list.h"
#include "app/body_builder.h"
#include "app/scene_builder.h"
#include "app/screens/help_pane.h"
#include "app/screens/main_frame.h"
#include "app/screens/privacy_page.h"
#include "app/screens/settings_panel.h"
#include "body/body_resources.h"
#include "body/organs/organ_resources.h"
#include "book/screen/book_screen.h"
#include "book/screen/page_templates.h"
#include "engine/media/model.h"
#include "engine/render/materials/texture.h"
#include "meridian/dial/dial_face.h"
#include "meridian/looper/flags.h"
#include "recording/recorder_scene.h"
#include "shell/ui/shell_templates.h"

namespace atlas {

// Must run before the main scene is built, since builders such as `BuildBodyScene` fetch their
// templates by name.
void RegisterTemplates() {
    RegisterShellTemplates();
    RegisterPrivacyPage();
    RegisterAccountTemplates();
    RegisterBodyResources();
    RegisterOrganResources();
    RegisterFlagTemplates();
    RegisterBookTemplates();
}

std::vector<std::function<void()>> MainScenePreloads() {
    // The bar stands still until the first job is done, so that one is short. The pictures are
    // read here too, or the main thread would decode them while it builds the scene.
    return {[] { engine::Resources::Require<engine::Model>(body_resources::kBodyModel); },
            [] {
                // The same path is also loaded as a text resource by `BuildBodyScene`; this job
                // prepares the picture.
                engine::Resources::Require<engine::Texture>(body_resources::kNameAtlas);
                // Goes by the folder's contents, so a new icon is loaded ahead without a change
                // here.
                for (const std::string& path : engine::Resources::List("icons"))
                    engine::Resources::Load<engine::Texture>(path);
                PreloadOrgans();
                PreloadDialArt();
                PreloadBookArt();
            }};
}

void BuildMainScene(engine::SceneObject& holder) {
    const MainLayout layout = BuildMainFrame(holder);
    // The root component gets its references from the layout as soon as the frame stands.
    auto& root = layout.scene.AddComponent<SceneBuilder>();
    root.OperatorMenuParent = layout.operator_menu.Object();
    root.recorder_canvas = layout.canvas_rec.Get<engine::Canvas>();
    root.recorder_panel = layout.recorder_panel.Object();
    root.close_button = layout.close_button.Object();
    root.return_button = layout.return_button.Object();

    BuildBodyScene(layout);
    BuildOrganScene(layout);
    BuildBookScreen(layout);
    BuildNoteList(layout);
    BuildNoteButton(layout);
    // Set apart from the other fields because the button does not exist until the recorder is
    // built.
    root.record_button = BuildRecorder(layout).Object();
    BuildHelpPane(layout);
    BuildSettingsPanel(layout);
    BuildUserCanvas(layout);
}

}  // namespace atlas
