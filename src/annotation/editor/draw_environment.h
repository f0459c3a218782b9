#pragma once

#include <memory>

#include "annotation/hub/messagers.h"
#include "input/camera/camera_controller.h"
#include "input/selection/selector_manager.h"
#include "shell/ui/input_source.h"

namespace atlas {

class CommentDetail;
class DrawerMaterialContainer;

/// What the note editor takes over while it edits, and gives back: tap selection and the
/// highlights, the camera's one-finger drags and clicks, the acupoint layer, the shared text input
/// and the brush panel. Each step acts only on a change.
class DrawEnvironment {
public:
    /// The editor's, to which what is taken over goes.
    struct Receivers {
        ISelectListener& selection;
        IInputListener& text;
        ICameraController::DelegateTransform drag, drag_end;
        ICameraController::DelegateClick click;
        ICommentMessager::MakeEvent::Handler make_predraw;
    };

    DrawEnvironment(CommentDetail& editor, Receivers receivers);
    ~DrawEnvironment();
    DrawEnvironment(const DrawEnvironment&) = delete;
    DrawEnvironment& operator=(const DrawEnvironment&) = delete;

    void TakeOver();
    void GiveBack();
    /// Whether one-finger drags paint; the brush panel's draw/move switch turns it off and on
    /// while the rest stays taken over.
    void EnableRedirectTransform(bool enable);
    /// Empty unless taken over.
    DrawerMaterialContainer* Brushes() const { return m_draw_material_container.get(); }

private:
    CommentDetail& m_editor;
    Receivers m_to;
    /// Only while taken over.
    std::unique_ptr<DrawerMaterialContainer> m_draw_material_container;
    bool m_TransformRedirected = false;
    IIputSource::Mode m_old_mode = IIputSource::Mode::Auto;
};

}  // namespace atlas
