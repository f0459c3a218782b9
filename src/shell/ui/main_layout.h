#pragma once

#include "engine/render/camera.h"
#include "engine/ui/builder.h"
#include "shell/ui/input_field_dealer.h"

namespace atlas {

/// The frame of the main scene, while that is still dormant: each feature has one function that
/// takes this and builds its objects into the slots. A slot is an empty rectangle, already placed
/// and sized; a control goes into it with `.Fill()`. The canvases' short side is 720 units.
///
///      avatar  [ search      voice ]  [ book    ]  record  close
///                                     [ chapter      ]
///      regions                                        notes
///      skin               (the figure)                note_input
///      organs                                         help
///      dial                                           settings
///      return           [ operator_menu ]
struct MainLayout {
    /// For further root objects. They wake after "Scene" and the canvases, in order of addition.
    engine::SceneObject& holder;
    /// "Scene": it carries the composition root, and the camera as "Pivot/Camera".
    engine::SceneObject& scene;
    engine::Camera& camera;
    /// "UICamera" draws after the 3D view, and "UICamera_Top" last of all.
    engine::Camera &ui_camera, &top_camera;

    /// "Canvas", on `ui_camera`. From back to front it holds `common`, `views`, the return button
    /// with `operator_menu`, and `popups`.
    engine::ui::Builder canvas;
    /// Fills the canvas and holds the slots below. The meridian flow hides it while it runs.
    engine::ui::Builder common;
    /// Both fill the canvas and stay during the flow: for the dial, captions and pages, and for
    /// panels that open over everything on this canvas.
    engine::ui::Builder views, popups;
    /// "Canvas_rec", on `top_camera`, so that it stays out of recordings.
    engine::ui::Builder canvas_rec;
    /// The recorder's panel on `canvas_rec`, hidden and empty until the recorder fills it. Dialogs
    /// keep clear of it, whichever is built first.
    engine::ui::Builder recorder_panel;

    engine::ui::Builder avatar, book, chapter;
    /// The toolbars' slots: see `ToolButton`.
    engine::ui::Builder regions, skin, organs, dial, notes, note_input;
    /// On `canvas_rec`, for "MenuBtn".
    engine::ui::Builder record;
    /// At the bottom centre, with no graphic of its own; a menu stands on its bottom edge.
    engine::ui::Builder operator_menu;

    InputFieldDealer& input;
    /// "VoiceButton", within the search field's outline.
    engine::Button& voice_button;
    /// "CloseScence", on `canvas_rec`, and "retBtn", at the canvas's bottom left.
    engine::Button &close_button, &return_button;
};

/// Sorting orders of the canvases that come and go; the main scene's own have 0.
namespace canvas_order {
inline constexpr int kDialog = 50, kPrivacy = 80, kMessage = 100;
}

/// The room that the bars take from the canvas's edges.
inline constexpr float kTopBarHeight = 2 * engine::theme::kMargin + engine::theme::kControlHeight;
inline constexpr float kToolbarWidth = 2 * engine::theme::kMargin + engine::theme::kIconButtonSize;
/// How far below the canvas's centre a dialog sits, so as to be centred in the room below the top
/// bar. Dialogs that open over one another share it and so cover one another.
inline constexpr float kDialogDrop = (kTopBarHeight - engine::theme::kMargin) / 2;

/// A round button that fills a toolbar slot, with the part "Caption" beneath it.
engine::ui::Builder ToolButton(engine::ui::Builder slot, std::string name, const std::string& icon,
                               std::string_view caption);
/// The same as a toggle.
engine::ui::Builder ToolToggle(engine::ui::Builder slot, std::string name, const std::string& icon,
                               std::string_view caption);

/// Gives a dialog's column its first row: the title and, at the right, a button of that name with
/// a cross, which it returns.
engine::ui::Builder TitleRow(engine::ui::Builder dialog, std::string_view title,
                             std::string close_name);

}  // namespace atlas
