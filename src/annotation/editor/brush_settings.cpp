/*
 * Relays choices on the brush panel to the painter in use, and computes dab sizes and directions
 * that vary from dab to dab. Callbacks arrive from construction until `Destroy`; brush settings go
 * no further while no object is being edited. The size and direction strategies are also held
 * here, so `SetDrawerMaterial` can give them to the next painter, along with what it reads from
 * the panel. Undo, redo and stored strokes fall back to the editor when there is no painter.
 */
#include "annotation/editor/brush_settings.h"

#include <random>

#include "annotation/editor/comment_detail.h"
#include "annotation/hub/comment_factory.h"
#include "annotation/store/brush_predraw.h"
#include "shell/services/singleton.h"

namespace atlas {
namespace {

// Size and direction draw from the same generator, so a draw for one advances the sequence of the
// other.
float RandomBetween(float low, float high) {
    static engine::Static<std::mt19937> source;
    return std::uniform_real_distribution(low, high)(*source);
}

}  // namespace

float DrawerMaterialContainer::BrushSizeRandom::GetSize() {
    return RandomBetween(0.1f, 1) * size_base;
}

// Ignores both points and gives 0.1π to 2π radians, which is 18 to 360 degrees.
float DrawerMaterialContainer::BrushOffRandom::GetDirection(engine::Vec2, engine::Vec2) {
    return RandomBetween(0.1f, 2) * engine::kPi;
}

// A step along +x is 90 degrees from up, so with `off` at 0.5 the result is (90 / 180 + 0.5)π, or
// π radians.
float DrawerMaterialContainer::BrushOffFollow::GetDirection(engine::Vec2 last,
                                                            engine::Vec2 current) {
    // A `last` within 1e-5 of the origin counts as no earlier point, so `off` alone sets the
    // angle: 0.5 gives π/2.
    if (glm::dot(last, last) < 1e-10f) return off * engine::kPi;
    return (engine::Angle(engine::kUp, engine::Vec3(current - last, 0)) / 180 + off) * engine::kPi;
}

DrawerMaterialContainer::DrawerMaterialContainer(CommentDetail& editor)
    : This(editor), m_panel(Singleton<IDrawerController>::Instance()) {
    m_panel->AddListener(*this);
}

void DrawerMaterialContainer::Destroy() {
    // Unregistering comes first because it still needs the panel.
    m_panel->RemoveListener(*this);
    m_panel->Destroy();
}

engine::Ref<ICommentDrawerProperty> DrawerMaterialContainer::Property() const {
    return This.Drawable() ? This.GetProperty() : nullptr;
}

ICommentDrawer& DrawerMaterialContainer::Drawer() const {
    if (const auto painter = This.Drawer()) return *painter;
    return This;
}

void DrawerMaterialContainer::SetDrawerMaterial(ICommentDrawer& drawer) {
    if (!This.Drawable()) return;
    engine::LogError("ResetDrawerMaterial 需要设置接口");
    ICommentDrawerProperty& property = *drawer.GetProperty();
    property.SetBrush(m_panel->GetBrush());
    property.SetBrushSize(m_panel->GetBrushSize());
    property.SetPaintColor(m_panel->GetPaintColor());
    property.SetIsContinusDraw(m_panel->GetBrushType() == BrushType::Brush);
    engine::LogError("ResetDrawerMaterial ICommentDrawerProperty set***************************");
    property.SetDrawBrushDrection(m_direction);
    property.SetDrawBrushSize(m_size);
    // From the panel: the eraser may have been taken up or put down while no object was chosen.
    property.SetDrawTextureMaterial(m_panel->GetBrushMaterialType());
}

void DrawerMaterialContainer::RememberDrawMaterial(
    const engine::Ref<ICommentDrawerProperty>& property) {
    // An empty property keeps the strategies remembered earlier instead of clearing them.
    if (!property) return;
    m_direction = property->GetDrawBrushDrection();
    m_size = property->GetDrawBrushSize();
}

void DrawerMaterialContainer::OnPaintColor(engine::Color color, BrushColorType type) {
    if (Property() && type == BrushColorType::Fixed) Property()->SetPaintColor(color);
}

void DrawerMaterialContainer::OnBrushSize(float size, BrushSizeType type) {
    // Recorded before the check, so a choice made with no object being edited still reaches the
    // next painter.
    m_size = type == BrushSizeType::Random ? std::make_shared<BrushSizeRandom>(size) : nullptr;
    if (!Property()) return;
    m_size ? Property()->SetDrawBrushSize(m_size) : Property()->SetBrushSize(size);
}

void DrawerMaterialContainer::OnBrushDirection(float off, BrushDirectionType type) {
    // `off` is in radians for Fixed but in half turns for Follow; Random ignores it.
    switch (type) {
        case BrushDirectionType::Zero: m_direction = nullptr; break;
        case BrushDirectionType::Fixed: m_direction = std::make_shared<BrushOffFixed>(off); break;
        case BrushDirectionType::Random: m_direction = std::make_shared<BrushOffRandom>(); break;
        case BrushDirectionType::Follow: m_direction = std::make_shared<BrushOffFollow>(off); break;
    }
    if (Property()) Property()->SetDrawBrushDrection(m_direction);
}

void DrawerMaterialContainer::OnBrush(const BrushUsing& brush, BrushType type, bool byuser) {
    const auto property = Property();
    if (!property) return;
    if (type == BrushType::Stroke) return UseStoredStroke(*property, brush.id, byuser);
    if (type == BrushType::Erase) return property->SetBrush(Hub().GetEraseBrush());
    property->SetBrush(brush);
    property->SetIsContinusDraw(type == BrushType::Brush);
}

void DrawerMaterialContainer::UseStoredStroke(ICommentDrawerProperty& property,
                                              const std::string& id, bool place) {
    const auto summary = Hub().GetPreDrawStroke(id);
    const BrushPreDraw* predraw = summary ? summary->GetPreDraw() : nullptr;
    if (!predraw) return;
    // Only a pick by the user places the stroke. If placing fails, the painter's brush and drawing
    // mode stay as they were.
    const int placed = place ? Drawer().AddStroke(*summary) : 0;
    if (placed == ICommentDrawer::kNoStroke) return;
    property.SetBrush(predraw->m_brush_using);
    property.SetIsContinusDraw(predraw->IsContinusDraw);
    // The stored surroundings are filed under the number the new stroke received, so they are
    // added only after it is placed.
    if (const auto view = summary->GetStrokeEnviroment(); place && view) {
        This.Recorder().AddEnviorment(*view, placed);
    }
}

void DrawerMaterialContainer::OnMaterial(BrushMaterialType type) {
    if (Property()) Property()->SetDrawTextureMaterial(type);
}

// No check is needed here, as `Drawer` always gives something to call.
void DrawerMaterialContainer::OnUndo() {
    Drawer().Undo();
}

void DrawerMaterialContainer::OnRedo(bool bredo) {
    Drawer().Redo(bredo);
}

void DrawerMaterialContainer::OnDrawControllerType(DrawControllerType type) {
    This.EnableRedirectTransform(type != DrawControllerType::Camera);
}

}  // namespace atlas
