/*
 * The brush panel builds its controls, keeps the settings they send and passes each on to its
 * listeners as an event. After a brush, colour, size or direction, PostUpdate works out whether
 * another kind of material is needed and repeats the redo event if redo is on. Messager events
 * about editing and stored strokes go to the brush list.
 */
#include "annotation/panel/brush_panel.h"

#include "annotation/hub/comment_factory.h"
#include "annotation/panel/stroke_operator.h"

namespace atlas {

CommentCanvasDrawMaterialUI& CommentCanvasDrawMaterialUI::Create(engine::SceneObject& canvas) {
    auto& panel = engine::Instantiate(*Hub().GetDrawMaterialTemplate(), canvas)
                      .AddComponent<CommentCanvasDrawMaterialUI>();
    panel.Init();
    return panel;
}

void CommentCanvasDrawMaterialUI::Init() {
    engine::SceneObject& panel = Object();
    panel.FindBelow("StrokeOperator")->AddComponent<StrokeOperator>();
    brush_list.emplace(*panel.FindBelow("BrushList"), *this, *panel.FindBelow("BrushHeadList"));
    // Loading the first tab can already call SetBrush on this panel, before the other controls
    // exist.
    brush_list->Init();
    m_controls.push_back(std::make_unique<BrushSizeSelector>(panel, *this));
    m_controls.push_back(std::make_unique<ColorSelector>(panel, *this));
    m_controls.push_back(std::make_unique<BrushDirectionSeletor>(panel, *this));
    m_controls.push_back(std::make_unique<Undoer>(panel, *this));
    m_controls.push_back(std::make_unique<Redoer>(panel, *this));
    m_controls.push_back(std::make_unique<FigController>(panel, *this));
    // Subscribed last, because both handlers dereference brush_list.
    Hub().Messager().AddCurrentEditListener({this, &CommentCanvasDrawMaterialUI::OnCurrentEdit});
    Hub().Messager().AddBrushPreDrawMakedListener(
        {this, &CommentCanvasDrawMaterialUI::OnBrushPreDrawMaked});
}

void CommentCanvasDrawMaterialUI::Destroy() {
    // Both removals mirror Init; without them the messager would keep calling a destroyed panel.
    Hub().Messager().RemoveCurrentEditListener({this, &CommentCanvasDrawMaterialUI::OnCurrentEdit});
    Hub().Messager().RemoveBrushPreDrawMakedListener(
        {this, &CommentCanvasDrawMaterialUI::OnBrushPreDrawMaked});
    Hide();
    engine::Destroy(Object());
}

void CommentCanvasDrawMaterialUI::Listen(engine::Listening how, Listener& listener) {
    // One table of events and handlers serves for whatever `how` asks, so a new event needs its
    // pair only here.
    engine::ForEachEvent(how, &listener, delegate_OnPaintColor, &Listener::OnPaintColor,
                         delegate_OnBrushSize, &Listener::OnBrushSize, delegate_OnBrushDirection,
                         &Listener::OnBrushDirection, delegate_OnBrush, &Listener::OnBrush,
                         delegate_OnMaterial, &Listener::OnMaterial, delegate_OnUndo,
                         &Listener::OnUndo, delegate_OnRedo, &Listener::OnRedo, delegate_OnDrawType,
                         &Listener::OnDrawControllerType);
}

void CommentCanvasDrawMaterialUI::SetBrush(const BrushUsing& brush, BrushType type, bool byuser) {
    m_requested.brush = type;
    m_brush_raw = brush;
    delegate_OnBrush.Fire(brush, type, byuser);
    PostUpdate();
}

void CommentCanvasDrawMaterialUI::SetColor(engine::Color color, BrushColorType type) {
    m_color_using = color;
    m_requested.color = type;
    delegate_OnPaintColor.Fire(color, type);
    PostUpdate();
}

void CommentCanvasDrawMaterialUI::SetBrushSize(float size, BrushSizeType type) {
    brush_size = size;
    m_requested.size = type;
    delegate_OnBrushSize.Fire(size, type);
    PostUpdate();
}

void CommentCanvasDrawMaterialUI::SetBrushDir(float off, BrushDirectionType type) {
    // The offset itself isn't kept, only its type; listeners get the value from the event.
    m_requested.direction = type;
    delegate_OnBrushDirection.Fire(off, type);
    PostUpdate();
}

void CommentCanvasDrawMaterialUI::SetRedo(bool bredo) {
    m_redo = bredo;
    // PostUpdate is left out, as it would fire the event a second time when redo is switched on.
    delegate_OnRedo.Fire(bredo);
}

void CommentCanvasDrawMaterialUI::PostUpdate() {
    UpdateMaterial();
    if (m_redo) delegate_OnRedo.Fire(true);
}

void CommentCanvasDrawMaterialUI::UpdateMaterial() {
    // Only types are compared. Moving the size slider from 3 to 4 with Fixed on both sides ends
    // here, whereas going from Fixed to Random carries on.
    if (std::exchange(m_applied, m_requested) == m_requested) return;
    using enum BrushMaterialType;
    const bool turned = m_applied.direction != BrushDirectionType::Zero;
    // Erase wins over any direction: an eraser with Random gives Erase, another brush with Follow
    // gives Rotate, and with Zero it gives Default.
    const BrushMaterialType kind = m_applied.brush == BrushType::Erase ? Erase
                                   : turned                            ? Rotate
                                                                       : Default;
    // While nobody listens, brush_material_type stays as it was, so the kind still counts as new
    // at a later change of type.
    if (kind == brush_material_type || delegate_OnMaterial.Empty()) return;
    brush_material_type = kind;
    delegate_OnMaterial.Fire(kind);
}

void CommentCanvasDrawMaterialUI::OnCurrentEdit(engine::SceneObject& obj, bool edited) {
    // The end of an edit is ignored, so the list keeps showing the last target's brushes.
    if (edited) brush_list->RefreshOnEditTarget(obj);
}

void CommentCanvasDrawMaterialUI::OnBrushPreDrawMaked(const BrushPreDraw&) {
    brush_list->RefreshPredrawBrush();
}

}  // namespace atlas
