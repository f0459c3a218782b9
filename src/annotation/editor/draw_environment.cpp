// How the note editor takes over the shared input, what it does with it, and how it gives it back.

#include "annotation/canvas/comment_canvas.h"
#include "annotation/editor/brush_settings.h"
#include "annotation/editor/comment_detail.h"
#include "annotation/hub/comment_factory.h"
#include "body/body_manager.h"
#include "engine/pointer/pointers.h"
#include "engine/ui/ui_system.h"
#include "input/camera/camera_controller.h"
#include "input/menu/select_ui_manager.h"
#include "shell/services/singleton.h"
#include "shell/services/tavelin_names.h"

namespace atlas {
namespace {

bool OnPaintedLayer(const engine::SceneObject& obj) {
    using namespace TavelinNames;
    return IsLayersContain(GetLayerMask({LAYER_BODY, LAYER_ZANGFU}), obj.Layer());
}

}  // namespace

void CommentDetail::SelectorListener::OnObjSelect(engine::SceneObject& obj) {
    if (OnPaintedLayer(obj)) This.OnObjSelect(obj);
}

void CommentDetail::SelectorListener::OnObjUnSelect(engine::SceneObject& obj, engine::Vec2) {
    if (OnPaintedLayer(obj)) This.OnObjUnSelect(obj);
}

void CommentDetail::SetupDrawEviroment() {
    if (m_draw_material_container) return;
    Hub().Messager().AddMakeBrushPreDrawListener({this, &CommentDetail::OnMakeBrushPreDraw});
    m_draw_material_container = std::make_unique<DrawerMaterialContainer>(*this);

    ISelectorManger& selection = *Singleton<ISelectorManger>::Instance();
    selection.Lock();
    selection.PushHighlight();
    selection.ClearHighlight();
    selection.AddEditingListener(m_obj_listener);
    selection.EnableEditingSelect();

    ICameraController& camera = *Singleton<ICameraController>::Instance();
    EnableRedirectTransform(true);
    camera.RedirectClick({this, &CommentDetail::OnClick});
    camera.EnableRedirect();

    IBodyManager& body = *Singleton<IBodyManager>::Instance();
    body.PushState();
    body.ClearLayer(TavelinNames::LAYER_XUEWEI);

    IIputSource& input = *Singleton<IIputSource>::Instance();
    input.pushListeners();
    m_old_mode = input.CommitMode();
    input.SetCommitMode(IIputSource::Mode::Manual);
    input.AddListener(m_text_listener);
}

void CommentDetail::RestoreEnviroment() {
    if (!m_draw_material_container) return;
    IIputSource& input = *Singleton<IIputSource>::Instance();
    // A receiver that still waits for a stroke's text would swallow the next search.
    input.Cancel();
    input.SetCommitMode(m_old_mode);
    input.pop();
    input.SetTextQuiet("");

    IBodyManager& body = *Singleton<IBodyManager>::Instance();
    body.AddLayer(TavelinNames::LAYER_XUEWEI);
    body.PopState();

    ICameraController& camera = *Singleton<ICameraController>::Instance();
    camera.DisableRedirect();
    EnableRedirectTransform(false);
    camera.CancelRedirectClick({this, &CommentDetail::OnClick});

    ISelectorManger& selection = *Singleton<ISelectorManger>::Instance();
    const engine::Ref<engine::SceneObject> selected = selection.GetSelectedObj();
    selection.DisableEditingSelect();
    selection.RemoveEditingListener(m_obj_listener);
    selection.PopHighlight();
    // The menu on show may be one of the editor's, which would outlive it.
    Singleton<ISelectUIManager>::Instance()->CancelSelectedOperator(nullptr);
    selection.Select(selected);
    selection.UnLock();

    std::exchange(m_draw_material_container, nullptr)->Destroy();
    Hub().Messager().RemoveMakeBrushPreDrawListener({this, &CommentDetail::OnMakeBrushPreDraw});
}

void CommentDetail::EnableRedirectTransform(bool enable) {
    if (std::exchange(m_TransformRedirected, enable) == enable) return;
    ICameraController& camera = *Singleton<ICameraController>::Instance();
    if (enable) {
        camera.RedirectTransform({this, &CommentDetail::OnTransform});
        camera.RedirectTransformCompleted({this, &CommentDetail::OnTransformCompleted});
    } else {
        camera.CancelRedirectTransformCompleted({this, &CommentDetail::OnTransformCompleted});
        camera.CancelRedirectTransform({this, &CommentDetail::OnTransform});
    }
}

void CommentDetail::OnTransform(engine::Vec2 pos, engine::Vec3) {
    if (!m_editable || engine::Pointers::Down().size() > 1) return;
    Hub().GetCommentCanvas().IgnoreDotsDuringDrag();
    if (engine::Pointers::Held())
        m_foreign_drag = engine::UiSystem::IsOverUi(engine::Pointers::Down()[0].press_position);
    if (m_drawer && !m_foreign_drag) {
        m_drag_open = true;
        m_drawer->DrawAt(pos);
    }
}

void CommentDetail::OnTransformCompleted(engine::Vec2 pos, engine::Vec3) {
    m_drag_open = false;
    if (!m_editable || engine::Pointers::Down().size() > 1 || m_foreign_drag) return;
    if (m_drawer && m_drawer->OneStrokeDrawed(pos)) return;
    Singleton<ISelectUIManager>::Instance()->ShowSelectedOperator(
        SelectPanel::Create(Object(), false, Hub().GetFlyMenuTemplate(Object())), pos);
}

}  // namespace atlas
