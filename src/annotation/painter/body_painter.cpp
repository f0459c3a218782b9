/*
 * Turns pointer hits on one object into dabs on its paint texture, and shows that texture through
 * an extra material on the object's renderer. A drag step runs from the hit through the coordinate
 * strategy to a pixel, then to a dab, which is drawn and recorded in the current stroke. Changes
 * to recorded strokes clear the texture and draw the rest again. Replays share that texture, so
 * work that needs a whole picture first ends the replay or queues until it has stopped. Init must
 * come before painting, and Release undoes it.
 */
#include "annotation/painter/body_painter.h"

#include <algorithm>

#include "annotation/hub/comment_factory.h"
#include "annotation/painter/painter_texts.h"
#include "annotation/panel/drawer_controller.h"
#include "annotation/store/brush_predraw.h"
#include "annotation/store/obj_comment.h"
#include "engine/pointer/pointers.h"
#include "engine/render/meshes/lod_group.h"
#include "input/menu/select_ui_manager.h"
#include "records/dab.h"
#include "shell/services/singleton.h"

namespace atlas {
namespace {

constexpr float kRayLength = 1000;
/// In dab sizes.
constexpr float kStampSpacing = 0.3f;
/// A squared distance.
constexpr float kSamePoint = 1e-10f;

}  // namespace

// The unwrap gives both sides the same coordinates, so the side comes from the sign of the hit's x
// in the object's own space. One side fills the left half of the texture and the other the right
// half, mirrored: a uv.x of 0.4 becomes 0.2, or 0.8 where x is negative. Above 1 only the fraction
// counts, so 1.4 gives the same. Exactly 1 must stay 1, as its fraction would be 0 and the dab
// would jump from the middle to the edge.
void BodyDrawOnRenderTexture::BodyDraw::DrawAt(const engine::RayHit& hit) {
    const float half = (hit.uv.x > 1 ? glm::fract(hit.uv.x) : hit.uv.x) * 0.5f;
    const bool mirrored = This.Object().ToLocal(hit.point).x < 0;
    This.DrawBrushByUser(PaintPixel({mirrored ? 1 - half : half, hit.uv.y}, This.m_rt->Size()));
}

void BodyDrawOnRenderTexture::BodyDraw2::DrawAt(const engine::RayHit& hit) {
    This.DrawBrushByUser(PaintPixel(hit.uv2, This.m_rt->Size()));
}

void BodyDrawOnRenderTexture::ZangfuDraw::DrawAt(const engine::RayHit& hit) {
    This.DrawBrushByUser(PaintPixel(hit.uv, This.m_rt->Size()));
}

// The brush.

void BodyDrawOnRenderTexture::SetBrushSize(float size) {
    SetSize_(size);
    m_draw_brush_size = nullptr;
}

// The stamp distance follows the fixed size, not what a size strategy returns: a size of 2 sets
// stamps at least 0.6 apart.
void BodyDrawOnRenderTexture::SetSize_(float size) {
    m_size = size;
    m_distance_min = kStampSpacing * size;
}

void BodyDrawOnRenderTexture::SetDrawTextureMaterial(BrushMaterialType type) {
    // Asking again for the type in use keeps the present material object, along with the texture
    // it was last refreshed with.
    if (m_draw_material && m_draw_material->MaterialType() == type) return;
    m_draw_material = Hub().CreateDrawMaterial(type, Object());
}

void BodyDrawOnRenderTexture::SetDrawTextureMaterial(
    std::shared_ptr<IDrawTextureMaterial> material) {
    m_draw_material = std::move(material);
    engine::LogInfo("SetDrawTextureMaterial {}",
                    m_draw_material ? static_cast<int>(m_draw_material->MaterialType()) : -1);
}

OneDrawParameter BodyDrawOnRenderTexture::GetOneDrawParameter(int x, int y, engine::Vec3 point,
                                                              engine::Vec3 normal,
                                                              engine::Vec2 lastpoint) {
    const float size = m_draw_brush_size ? m_draw_brush_size->GetSize() : m_size;
    const float angle = m_draw_direction ? m_draw_direction->GetDirection(lastpoint, {x, y}) : 0;
    // The material is null until one is set and again after Release, so the first dab fetches the
    // type that the drawer controller has chosen.
    if (!m_draw_material) {
        SetDrawTextureMaterial(Singleton<IDrawerController>::Instance()->GetBrushMaterialType());
    }
    return {m_color, size, angle, m_brush, m_draw_material, x, y, point, normal};
}

// Painting.

std::optional<engine::RayHit> BodyDrawOnRenderTexture::HitUnderPointer() const {
    // The ray is tested against this object's collider alone, and a missing or disabled collider
    // counts as a miss.
    const engine::Ref<engine::Collider> collider = GetComponent<engine::Collider>();
    if (!collider || !collider->Live()) return std::nullopt;
    return collider->Raycast(engine::Camera::Main()->ScreenRay(engine::Pointers::Position()),
                             kRayLength);
}

bool BodyDrawOnRenderTexture::DrawAt(engine::Vec2) {
    if (m_mode != CommentDrawerMode::Drawing) return false;
    Stop();
    const auto hit = HitUnderPointer();
    if (!hit) return false;
    // CreateOnePoint reads the hit's point and normal from this field, as the strategy passes on
    // only a pixel. It must be set before the strategy runs.
    m_current_hit = *hit;
    m_point2XYStrategy->DrawAt(*hit);
    return true;
}

void BodyDrawOnRenderTexture::DrawBrushByUser(engine::IVec2 pixel) {
    DrawImageBuUser(pixel);
    MarkDirty(false);
}

// Gives no dab when the pointer has moved too little since the last one. A continuous brush drops
// only steps shorter than about 0.00001 world units, while stamps compare x and y alone with
// m_distance_min. The last point moves only when a dab is accepted, so many small steps still add
// up to the next stamp.
std::optional<OneBrushPoint> BodyDrawOnRenderTexture::CreateOnePoint(engine::IVec2 pixel) {
    const engine::Vec3 point = m_current_hit.point, step = point - m_last_point;
    if (m_is_continue_draw) {
        if (glm::dot(step, step) < kSamePoint) return std::nullopt;
    } else if (const float across = glm::length(engine::Vec2(step)); across < m_distance_min) {
        engine::LogError("skip d:{},m_distance_min:{}", across, m_distance_min);
        return std::nullopt;
    }
    m_last_point = point;
    // DrawImageBuUser adds the first dab right after NewStroke, so a current stroke has a last
    // point to read here.
    const auto stroke = m_strokes.CurrentStroke();
    const engine::Vec2 last =
        stroke ? engine::Vec2(stroke->GetPoint(stroke->Count() - 1)) : engine::Vec2();
    OneBrushPoint dab(GetOneDrawParameter(pixel.x, pixel.y, point, m_current_hit.normal, last));
    engine::LogError("CreateOnePoint created point");
    return dab;
}

// Draws the dab first, then offers it to the current stroke, or only updates that stroke's time
// when the step was too short. If there is no current stroke or it refuses, a new stroke begins
// with the dab already drawn, which is therefore not painted twice.
void BodyDrawOnRenderTexture::DrawImageBuUser(engine::IVec2 pixel) {
    const auto current = m_strokes.CurrentStroke();
    std::optional<OneBrushPoint> dab = CreateOnePoint(pixel);
    if (dab) dab->Draw(*this);
    if (current && (dab ? current->AddPoint(*dab) : current->UpdateTime())) return;

    engine::LogError("NewStroke");
    if (!dab) {
        // A new stroke needs a first dab even where the pointer has hardly moved. Measuring from
        // the origin instead of the last dab lets the same hit through, unless it lies within the
        // minimum distance of the origin itself.
        m_last_point = {};
        dab = CreateOnePoint(pixel);
        if (!dab) return;
        dab->Draw(*this);
    }
    const auto stroke = m_strokes.NewStroke();
    // The replay must not paint into the texture in the middle of the user's stroke.
    // OneStrokeDrawed resumes it when the stroke ends.
    if (Busy()) m_repeater.InterruptRefreshBackground();
    // The id and the first point are in place before the stroke is announced, so listeners get a
    // stroke that can be identified and is not empty.
    stroke->SetID(Hub().GetElementMediator().AllocID());
    stroke->AddPoint(std::move(*dab));
    Hub().Messager().TriggerStrokeNew(*stroke, this);
}

void BodyDrawOnRenderTexture::Draw(const OneDrawParameter& dab) {
    const auto& picture = dab.brush.brush;
    if (dab.material) {
        dab.material->Draw(m_rt, picture, dab.point, dab.normal, dab.size, dab.color, dab.angle);
        // A material that reports the faces it reached lets the overlay stay limited to them.
        // Without a report the paint may be anywhere, and the overlay goes back to covering the
        // whole object.
        if (const auto reached = dab.material->Reached()) return AddPainted(*reached);
        return ForgetPainted(false);
    }
    if (!m_rt || !picture) return;
    ForgetPainted(false);
    engine::PropertyBlock block;
    block.SetTexture("_MainTex", picture);
    block.SetColor("_Color0", dab.color);
    block.SetFloat("_RotateAngle", 0);
    // The rectangle's y runs opposite to the dab's: at a height of 1024, y 100 becomes 924. Here
    // the size scales the picture, so a 64 pixel picture at 0.5 covers 32 pixels, 16 to each side
    // of the centre.
    const engine::Vec2 center(dab.x, m_rt->Height() - dab.y),
        half = engine::Vec2(picture->Size()) * dab.size / 2.0f;
    engine::DrawPass(*m_rt).DrawRect(engine::Rect::FromCorners(center - half, center + half),
                                     *Hub().GetDrawTextureMaterial(), {.block = &block});
}

bool BodyDrawOnRenderTexture::OneStrokeDrawed(engine::Vec2 pos) {
    if (m_mode != CommentDrawerMode::Drawing) return false;
    // The stroke is completed and the replay resumed before the hit test, so a drag released off
    // the object still ends properly and only the menu is left out.
    m_strokes.CompleteCurrentStroke();
    if (Busy()) m_repeater.TryResumeRefreshBackground();
    if (!HitUnderPointer()) return false;
    if (const auto menu = Hub().GetFlyMenuTemplate(Object())) {
        Singleton<ISelectUIManager>::Instance()->ShowSelectedOperator(
            std::make_shared<BodyFlyMenu>(*this, menu), pos);
    }
    return true;
}

void BodyDrawOnRenderTexture::MarkDirty(bool bforce) {
    if (m_dirty || (m_mode != CommentDrawerMode::Drawing && !bforce)) return;
    m_dirty = true;
    // Which message goes out depends on whether SetComment last received a comment. The dirty flag
    // then holds back further messages until MarkSaved.
    if (m_has_old_comment) {
        Hub().Messager().TriggerModified(nullptr, this);
    } else {
        Hub().Messager().TriggerNewBorn(nullptr, this);
    }
}

// Changing strokes. A saved picture holds the very strokes that change, so each of these starts
// from a clear texture.

void BodyDrawOnRenderTexture::RedrawFromStrokes() {
    ReloadRTWithInitTexture_(nullptr, false);
    m_strokes.ReDrawAll();
}

void BodyDrawOnRenderTexture::Undo() {
    engine::LogError("DrawWithoutLastStroke should reload init texture");
    // Strokes queued by AddStroke are placed first, so that the newest of them is the one undone.
    if (!m_waiting.empty()) FinishReplay();
    if (const auto last = m_strokes.GetNewestStroke()) Delete(*last);
}

void BodyDrawOnRenderTexture::Redo(bool bredo) {
    if (!bredo) return m_repeater.SetStatic();
    if (Busy()) return m_repeater.SetDynamic();
    engine::LogError("ReDoLastStroke should reload init texture");
    CancelReplay();
    // The stroke is taken out before the redraw, so the picture holds only the others when it is
    // replayed on top. It is then put back as the last stroke.
    const auto last = m_strokes.RemoveLastStroke();
    if (!last) return;
    RedrawFromStrokes();
    last->DrawDynamic(true);
    m_strokes.AddAndCompleteStroke(last);
}

void BodyDrawOnRenderTexture::Delete(Stroke& s) {
    CancelReplay();
    const auto removed = m_strokes.RemoveStrke(s);
    // This runs even if the stroke was not found, because the cancelled replay may have left the
    // picture unfinished.
    RedrawFromStrokes();
    if (!removed) return;
    if (const auto stub = s.GetUIStub()) stub->GetMediator()->ActiveStub(*stub, false, true);
    Hub().GetElementMediator().GetLinker().DeleteElementLink(s);
    Hub().Messager().TriggerStrokeDelete(s, this);
    s.Destroy();
    // Forced, because a stroke can also be deleted while the note is only being shown.
    MarkDirty(true);
}

int BodyDrawOnRenderTexture::AddStroke(IBrushPreDraw& predraw) {
    const BrushPreDraw* pre = predraw.GetPreDraw();
    if (!pre) return kNoStroke;
    if (pre->ObjName != Object().Name()) {
        engine::LogError("AddStroke {} not equal {}", pre->ObjName, Object().Name());
        return kNoStroke;
    }
    // The id is handed out at once, though the stroke may be placed frames later. The queued
    // action captures the stored stroke and text rather than the predraw, which need not live that
    // long.
    const int id = Hub().GetElementMediator().AllocID();
    Stop();
    WaitStop([this, id, state = pre->stroke, text = pre->m_comment] {
        const auto stroke = std::make_shared<Stroke>(state, id, *this);
        stroke->DrawPoints();
        m_strokes.AddAndCompleteStroke(stroke);
        // This overload gives the text to the newest stroke, so it must follow the line that adds
        // this one.
        DoTextInput(text);
    });
    return id;
}

// Replay.

void BodyDrawOnRenderTexture::TryReapteStroke() {
    if (Live()) m_repeater.TryReapteStroke();
}

// A stroke's dot may have been tapped while the object was hidden.
void BodyDrawOnRenderTexture::OnEnable() {
    // TryReapteStroke does nothing on a hidden object, so repeats asked for in the meantime start
    // here.
    if (m_strokes.AnyRepeats()) m_repeater.TryReapteStroke();
}

void BodyDrawOnRenderTexture::Stop() {
    if (Busy()) m_strokes.CancelRepeate();
}

bool BodyDrawOnRenderTexture::CancelReplay() {
    // Read before the repeater is destroyed, which ends the replay. On true the caller must redraw
    // or replace the texture.
    const bool was_running = Busy();
    m_strokes.CancelRepeate();
    m_repeater.Destroy();
    return was_running;
}

void BodyDrawOnRenderTexture::FinishReplay() {
    if (CancelReplay()) RedrawFromStrokes();
    // Waiting actions paint onto the texture, so they run after the redraw, which would otherwise
    // clear it beneath them.
    RunWaiting();
}

void BodyDrawOnRenderTexture::WaitStop(DoAfterStop func) {
    m_waiting.push_back(std::move(func));
    if (Live()) {
        // A hidden object has no replay to wait for, since OnDisable finishes it, and so takes the
        // other branch and runs the queue at once.
        StartRoutine(RunOnceStopped());
    } else {
        RunWaiting();
    }
}

engine::Routine BodyDrawOnRenderTexture::RunOnceStopped() {
    // Waits for at least one end of frame, even when idle. Each WaitStop starts its own routine;
    // the first to finish empties the queue and the others find nothing to do.
    do {
        co_await engine::EndOfFrame{};
    } while (Busy());
    RunWaiting();
}

void BodyDrawOnRenderTexture::RunWaiting() {
    // The queue is swapped out before it is run, so an action that calls WaitStop adds to a fresh
    // list and not to the one being walked.
    for (const DoAfterStop& func : std::exchange(m_waiting, {})) func();
}

// The texture and the overlay.

void BodyDrawOnRenderTexture::AddAddiontionalSetup(IAdditonalStateSetup& additonal_setup) {
    delegate_AdditionSetup.Add(&additonal_setup, &IAdditonalStateSetup::Setup);
    delegate_DelegateRestore.Add(&additonal_setup, &IAdditonalStateSetup::Restore);
}

void BodyDrawOnRenderTexture::RemoveAddiontionalSetup(IAdditonalStateSetup& additonal_setup) {
    delegate_AdditionSetup.Remove(&additonal_setup, &IAdditonalStateSetup::Setup);
    delegate_DelegateRestore.Remove(&additonal_setup, &IAdditonalStateSetup::Restore);
}

void BodyDrawOnRenderTexture::SetupMaterial() {
    delegate_AdditionSetup.Fire();
    // The clone gives this object its own texture slot. Other objects that use the same source
    // material keep theirs.
    m_overlay = Hub().GetMaterial(Object())->Clone();
    Show(nullptr);
    GetComponent<engine::MeshRenderer>()->AppendMaterial(m_overlay);
    if (const auto levels = GetComponent<engine::LodGroup>()) levels->ForceLevel(0);
}

void BodyDrawOnRenderTexture::RestoreMaterial() {
    if (const auto levels = GetComponent<engine::LodGroup>()) levels->ReleaseLevel();
    engine::Renderer& renderer = *GetComponent<engine::MeshRenderer>();
    // The last material is removed only if it is the overlay, so that one appended by someone else
    // is not taken in its place.
    if (renderer.SharedMaterial(renderer.MaterialCount() - 1) == m_overlay) {
        renderer.RemoveLastMaterial();
    }
    m_overlay = nullptr;
    DestroyRt();
    delegate_DelegateRestore.Fire();
}

void BodyDrawOnRenderTexture::Show(const std::shared_ptr<engine::Texture>& texture) {
    if (m_overlay) m_overlay->SetTexture("_Texture0", texture ? texture : Hub().GetNullTexture());
    // The limit depends on which texture is shown, so it is worked out again after every change.
    LimitOverlay();
}

// An empty list means that nothing is painted, a filled one names the painted triangles, and null
// means unknown. Unknown lasts until the texture is next cleared, because AddPainted does not
// start a list of its own.
void BodyDrawOnRenderTexture::ForgetPainted(bool clear) {
    if (clear && m_painted && m_painted->empty()) return;
    m_painted = clear ? std::make_shared<std::vector<std::uint32_t>>() : nullptr;
    m_painted_faces.clear();
    LimitOverlay();
}

void BodyDrawOnRenderTexture::AddPainted(std::span<const std::uint32_t> faces) {
    if (!m_painted) return;
    const engine::Ref<engine::MeshRenderer> renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->GetMesh()) return ForgetPainted(false);
    const std::vector<std::uint32_t>& indices = renderer->GetMesh()->Data().indices;
    m_painted_faces.resize(indices.size() / 3);
    for (const std::uint32_t face : faces) {
        // A face outside this mesh means the list cannot be relied on, so the limit is dropped.
        // With 300 indices there are 100 faces, and 99 is the last valid one; face 5 stands for
        // indices 15 to 17.
        if (face >= m_painted_faces.size()) return ForgetPainted(false);
        if (m_painted_faces[face]) continue;
        m_painted_faces[face] = true;
        m_painted->insert(m_painted->end(), &indices[face * 3], &indices[face * 3 + 3]);
    }
}

void BodyDrawOnRenderTexture::LimitOverlay() {
    const engine::Ref<engine::MeshRenderer> renderer = GetComponent<engine::MeshRenderer>();
    if (!m_overlay || !renderer) return;
    // The triangles were counted for m_rt. A stored picture may have paint elsewhere, so while one
    // is shown the limit is lifted.
    const bool counted = m_painted && m_rt && m_overlay->GetTexture("_Texture0") == m_rt;
    for (int slot = 0; slot < renderer->MaterialCount(); ++slot) {
        if (renderer->SharedMaterial(slot) == m_overlay) {
            renderer->SetTriangles(slot, counted ? m_painted : nullptr);
        }
    }
}

void BodyDrawOnRenderTexture::ReloadRTWithInitTexture_(
    const std::shared_ptr<engine::Texture>& texture, bool delay) {
    if (!m_rt) {
        m_rt = Hub().CreateRenderTexture(Object());
        // The material must learn of the new texture, as DestroyRt refreshed it with null when the
        // last one went.
        if (m_draw_material) m_draw_material->Refresh(m_rt);
    }
    if (texture) {
        engine::Blit(*texture, *m_rt);
    } else {
        m_rt->Clear();
    }
    // A cleared texture starts an empty list, while a copied picture may have paint anywhere and
    // leaves the triangles unknown.
    ForgetPainted(!texture);
    m_show_texture = nullptr;
    Show(delay && !texture ? nullptr : m_rt);
}

void BodyDrawOnRenderTexture::LoadMaterialWithTexture(std::shared_ptr<engine::Texture> texture) {
    m_show_texture = std::move(texture);
    // The overlay is moved to the new texture before the render texture it may be showing is
    // released.
    Show(m_show_texture);
    DestroyRt();
}

void BodyDrawOnRenderTexture::DestroyRt() {
    if (!m_rt) return;
    Hub().ReleaseRenderTexture(m_rt);
    ForgetPainted(false);
    if (m_draw_material) m_draw_material->Refresh(nullptr);
}

std::shared_ptr<engine::Texture> BodyDrawOnRenderTexture::DumpRT() const {
    return m_rt ? std::make_shared<engine::Texture>(m_rt->ToPicture()) : m_show_texture;
}

// The painter's life.

void BodyDrawOnRenderTexture::Init(std::shared_ptr<IObjComment> comment, CommentDrawerMode mode) {
    m_mode = mode;
    // A second Init keeps the overlay that is already there, since appending another would leave
    // one behind on release.
    if (!m_overlay) SetupMaterial();
    SetComment(std::move(comment));
}

void BodyDrawOnRenderTexture::SetComment(std::shared_ptr<IObjComment> comment) {
    // No redraw is needed for a replay cut off here, because the strokes are dropped and the
    // picture is replaced just below. The mode must be set by now, as it decides where the picture
    // goes.
    CancelReplay();
    m_has_old_comment = comment != nullptr;
    if (m_mode == CommentDrawerMode::Showing) {
        LoadMaterialWithTexture(comment ? comment->texture() : nullptr);
    } else if (m_mode == CommentDrawerMode::Drawing) {
        ReloadRTWithInitTexture_(comment ? comment->texture() : nullptr, false);
    }
    m_subcomments.clear();
    m_strokes.Clear();
    if (!comment) return;
    LoadTexts(comment->subComments());
    m_strokes.Load(comment->Strokes(), &Hub().GetElementMediator().GetLinker());
}

void BodyDrawOnRenderTexture::SwitchToShow() {
    if (m_mode == CommentDrawerMode::Showing) return;
    // The picture must be whole before DumpRT copies it below, for the copy is all that is shown
    // afterwards.
    FinishReplay();
    // The brush is another object's from now on, and must not restyle this one's strokes.
    m_repeater.SetStatic();
    m_mode = CommentDrawerMode::Showing;
    LoadMaterialWithTexture(DumpRT());
}

void BodyDrawOnRenderTexture::SwitchToEdit() {
    if (m_mode == CommentDrawerMode::Drawing) return;
    FinishReplay();
    m_mode = CommentDrawerMode::Drawing;
    // A replay while showing may have made the render texture already. It then holds the current
    // picture, and m_show_texture is null, so loading from that would wipe the paint.
    if (!m_rt) ReloadRTWithInitTexture_(m_show_texture, false);
}

std::shared_ptr<IObjComment> BodyDrawOnRenderTexture::GetComment() {
    // Ends the replay and places waiting strokes, so that the picture and the stroke list describe
    // the same state.
    FinishReplay();
    auto comment = std::make_shared<CDrawerObjComment>();
    comment->m_dirty = m_has_old_comment ? ModifyType::Modified : ModifyType::NewBorn;
    comment->m_texture = DumpRT();
    comment->m_obj = Object();
    comment->m_obj_name = Object().Name();
    for (const auto& text : m_subcomments) comment->m_sub_comments.push_back(text->Record());
    comment->m_strokes = m_strokes.Dump();
    return comment;
}

void BodyDrawOnRenderTexture::LeaveWithObject() {
    // Without listeners the editor has gone first, as when the scene ends, and its canvas with it.
    if (!m_overlay || object_removed.Empty()) return;
    // The object's part is gathered first, because Release empties the strokes and texts it is
    // built from.
    object_removed.Fire(GetComment());
    IElementLinker& linker = Hub().GetElementMediator().GetLinker();
    for (const auto& stroke : m_strokes.All()) linker.ClearElementLink(*stroke);
    for (const auto& text : m_subcomments) {
        linker.ClearElementLink(*text);
        Hub().Messager().TriggerSubCommentShowDelete(text, this);
    }
    Release();
}

void BodyDrawOnRenderTexture::Destroy() {
    // Release clears the overlay, so the OnDestroy that follows returns early from LeaveWithObject
    // and object_removed does not fire.
    Release();
    engine::DestroyNow(engine::Ref<engine::Component>(this));
}

// Waiting actions are dropped, not run, and the replay ends before the strokes it works on are
// cleared. The draw material goes last, because RestoreMaterial still refreshes it with null on
// releasing the texture.
void BodyDrawOnRenderTexture::Release() {
    m_mode = CommentDrawerMode::None;
    m_waiting.clear();
    m_repeater.Destroy();
    if (m_overlay) RestoreMaterial();
    m_strokes.Clear();
    m_subcomments.clear();
    Hub().ClearDrawMaterial(Object());
    m_draw_material = nullptr;
}

}  // namespace atlas
