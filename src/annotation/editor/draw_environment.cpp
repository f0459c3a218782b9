/*
 * Lends the app's shared input services to the note editor and returns them. `TakeOver` saves or
 * pushes the state of selection, camera, body layers and text input before it changes them, and
 * `GiveBack` restores each service, largely in the opposite order. The brush panel's pointer
 * doubles as the flag that the loan is on. Drag redirection has a flag of its own, because it can
 * change while the rest stays taken over.
 */
#include "annotation/editor/draw_environment.h"

#include "annotation/editor/brush_settings.h"
#include "annotation/hub/comment_factory.h"
#include "body/body_manager.h"
#include "input/menu/select_ui_manager.h"
#include "shell/services/singleton.h"
#include "shell/services/tavelin_names.h"

namespace atlas {

DrawEnvironment::DrawEnvironment(CommentDetail& editor, Receivers receivers)
    : m_editor(editor), m_to(std::move(receivers)) {}

// Defined here because the header only forward-declares `DrawerMaterialContainer`, and the
// `unique_ptr` needs the full type to delete it.
DrawEnvironment::~DrawEnvironment() = default;

void DrawEnvironment::TakeOver() {
    // A second pass would push every state again and overwrite `m_old_mode` with Manual, so the
    // real mode would be lost.
    if (m_draw_material_container) return;
    Hub().Messager().AddMakeBrushPreDrawListener(m_to.make_predraw);
    m_draw_material_container = std::make_unique<DrawerMaterialContainer>(m_editor);

    ISelectorManger& selection = *Singleton<ISelectorManger>::Instance();
    selection.Lock();
    selection.PushHighlight();
    selection.ClearHighlight();
    selection.AddEditingListener(m_to.selection);
    selection.EnableEditingSelect();

    ICameraController& camera = *Singleton<ICameraController>::Instance();
    EnableRedirectTransform(true);
    camera.RedirectClick(m_to.click);
    camera.EnableRedirect();

    IBodyManager& body = *Singleton<IBodyManager>::Instance();
    body.PushState();
    body.ClearLayer(TavelinNames::LAYER_XUEWEI);

    IIputSource& input = *Singleton<IIputSource>::Instance();
    // The push comes before `AddListener`, and `GiveBack` relies on its `pop` alone to drop the
    // text receiver.
    input.pushListeners();
    m_old_mode = input.CommitMode();
    input.SetCommitMode(IIputSource::Mode::Manual);
    input.AddListener(m_to.text);
}

void DrawEnvironment::GiveBack() {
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
    camera.CancelRedirectClick(m_to.click);

    ISelectorManger& selection = *Singleton<ISelectorManger>::Instance();
    // Read before editing selection ends and the highlights are popped, so that the same object
    // can be selected again afterwards.
    const engine::Ref<engine::SceneObject> selected = selection.GetSelectedObj();
    selection.DisableEditingSelect();
    selection.RemoveEditingListener(m_to.selection);
    selection.PopHighlight();
    // The menu on show may be one of the editor's, which would outlive it.
    Singleton<ISelectUIManager>::Instance()->CancelSelectedOperator(nullptr);
    selection.Select(selected);
    selection.UnLock();

    // The exchange empties the member before `Destroy` runs, so `Brushes()` is already null during
    // it and a nested `GiveBack` returns at once.
    std::exchange(m_draw_material_container, nullptr)->Destroy();
    Hub().Messager().RemoveMakeBrushPreDrawListener(m_to.make_predraw);
}

void DrawEnvironment::EnableRedirectTransform(bool enable) {
    // `exchange` stores the new value and yields the old one: false to true goes on, true to true
    // returns. `GiveBack` can therefore pass false even when the panel's switch has already turned
    // dragging off.
    if (std::exchange(m_TransformRedirected, enable) == enable) return;
    ICameraController& camera = *Singleton<ICameraController>::Instance();
    if (enable) {
        camera.RedirectTransform(m_to.drag);
        camera.RedirectTransformCompleted(m_to.drag_end);
    } else {
        camera.CancelRedirectTransformCompleted(m_to.drag_end);
        camera.CancelRedirectTransform(m_to.drag);
    }
}

}  // namespace atlas
