/*
 * Runs the decal prototypes: a pointer hit on the target places a projector on the surface, the
 * projector's matrices go into the decal material, and the target's mesh is drawn with it.
 * ProjectDrawBase does the placing and, for most of its kinds, the drawing in a callback of the
 * main camera; the derived classes choose the properties and the direction.
 * ProjectDrawHandleRTCamDirect instead draws once per placed move into a texture, and
 * ProjectorTest bakes into the paint texture on its own.
 */
#include "workbench/annotation/decal_trials.h"

#include "annotation/decal/decal_factory.h"
#include "engine/pointer/pointers.h"
#include "engine/render/draw_pass.h"
#include "engine/render/renderer.h"
#include "records/dab.h"
#include "workbench/annotation/paint_trials.h"

namespace atlas::workbench {

void ProjectDrawBase::Start() {
    // Computed once, so a later change of size or of the clip distances has no effect on this
    // matrix.
    projectionMatrix = ProjectorProjection(size, nearClip, farClip);
    obj_collider = targetObj->GetComponent<engine::MeshCollider>();
    mesh = targetObj->GetComponent<engine::MeshRenderer>()->GetMesh();
    decalMat->SetTexture("_DecalTex", brush);
}

// The subscription lasts only while the component is enabled, which is how the scene's buttons
// switch between prototypes.
void ProjectDrawBase::OnEnable() {
    if (DrawsInScene())
        engine::Camera::Main()->after_transparent.Add(this, &ProjectDrawBase::DrawInScene);
}

void ProjectDrawBase::OnDisable() {
    // The main camera may already be gone when the scene is torn down, and then there is nothing
    // to unsubscribe from.
    if (const engine::Ref<engine::Camera> main = engine::Camera::Main()) {
        main->after_transparent.Remove(this, &ProjectDrawBase::DrawInScene);
    }
}

void ProjectDrawBase::Update() {
    if (!engine::Pointers::Held()) return;
    const auto hit = HitUnderPointer(*engine::Camera::Main(), *obj_collider);
    if (!hit) return;
    // The projector sits 0.2 off the surface and its box reaches along -Z. Facing along the
    // normal, with the default farClip of 0.5, the box ends 0.3 below the surface; facing against
    // it, the box reaches outwards.
    Object().SetPosition(hit->point + kProjectorLift * hit->normal);
    Object().SetRotation(engine::LookRotation(FacesAgainstNormal() ? -hit->normal : hit->normal));
    // Must follow the move, since SetMaterial derives its matrices from the object's new
    // transform.
    SetMaterial();
    m_placed = true;
    Moved();
}

void ProjectDrawBase::DrawInScene(const engine::DrawPass& pass) {
    // The mesh is null until Start has run, and the camera's callback may come before that.
    if (mesh) pass.Draw(*mesh, *decalMat, targetObj->LocalToWorld());
}

void ProjectDraw::SetMaterial() {
    decalMat->SetMatrix("_DecalVPMatrix", projectionMatrix * Object().WorldToLocal());
}

void ProjectDrawRT::Start() {
    ProjectDraw::Start();
    if (!camera) camera = engine::Camera::Main();
}

void ProjectDrawHandle::Start() {
    ProjectDrawBase::Start();
    slider->changed.Add(this, &ProjectDrawHandle::OnClipValue);
}

void ProjectDrawHandle::SetMaterial() {
    const engine::Mat4 view = Object().WorldToLocal();
    // The shader gets the combined matrix and also the view alone, so that it can compare depth
    // along the projector with the far distance. A factor of 1.5 and a farClip of 0.5 give 0.75.
    decalMat->SetMatrix("_ProjectorVPMatrix", projectionMatrix * view);
    decalMat->SetMatrix("_DecalViewMatrix", view);
    decalMat->SetFloat("_FarClip", factor * farClip);
}

// Replaces the base's subscription. A move registers DrawIntoRt for the opaque pass, and the
// helper on the camera's object removes it again after the transparent pass of the same rendering.
void ProjectDrawHandleRTCamDirect::OnEnable() {
    com_clear_cb = camera->Object().AddComponent<ClearCB>();
    com_clear_cb->This = this;
    camera->after_transparent.Add(com_clear_cb, &ClearCB::AfterRendering);
}

void ProjectDrawHandleRTCamDirect::OnDisable() {
    // The pending draw is cancelled first, and the helper is unsubscribed before it is destroyed,
    // so that the camera keeps no callback to either.
    DoClearCB();
    if (com_clear_cb) {
        if (camera) camera->after_transparent.Remove(com_clear_cb, &ClearCB::AfterRendering);
        engine::Destroy(*com_clear_cb);
    }
    com_clear_cb = nullptr;
}

void ProjectDrawHandleRTCamDirect::DrawWithCb() {
    // The exchange returns the old flag, so several moves before one rendering still register a
    // single draw.
    if (std::exchange(m_listening, true)) return;
    camera->after_opaque.Add(this, &ProjectDrawHandleRTCamDirect::DrawIntoRt);
}

void ProjectDrawHandleRTCamDirect::DrawIntoRt(const engine::DrawPass& pass) {
    if (!mesh) return;
    // Borrows the view and projection of the running pass, so the picture shows the target as the
    // camera sees it.
    engine::DrawPass(*rt, pass.View(), pass.Projection())
        .Draw(*mesh, *decalMat, targetObj->LocalToWorld());
    ++drawn;
}

void ProjectDrawHandleRTCamDirect::DoClearCB() {
    // The exchange comes first, so the flag is cleared even when the camera no longer exists.
    if (!std::exchange(m_listening, false) || !camera) return;
    camera->after_opaque.Remove(this, &ProjectDrawHandleRTCamDirect::DrawIntoRt);
}

engine::Ref<engine::Camera> ProjectorTest::GetResultBakeCamera() {
    constexpr float kDepth = -1;
    const engine::Ref<engine::Camera> shared = DecalFactory::Instance().GetResultBakeCamera();
    engine::SceneObject& object = engine::SceneObject::Create("BakeCameraDynamic");
    // The camera only lends its matrices to Update, so its object stays inactive and it renders
    // nothing by itself.
    object.SetActive(false);
    object.SetLayer(shared->Object().Layer());
    object.SetPosition(shared->Object().Position());
    engine::CameraSettings settings = shared->settings;
    settings.depth = kDepth;
    return object.AddComponent<engine::Camera>(settings);
}

void ProjectorTest::OnClipValue(float value) {
    factor = value;
    // Only the edge of the square is scaled here; the factor reaches the far distance separately,
    // through _FarClip in Update.
    projectionMatrix = ProjectorProjection(size * factor, nearClip, farClip);
}

void ProjectorTest::OnAlpha(float value) {
    alpha = value;
    color = {1, 1, 1, alpha};
    decalMat->SetColor("_Color", color);
}

std::string ProjectorTest::getObjTrigngleString(int triangleIndex) const {
    const engine::MeshData& data = *mesh->SharedData();
    std::vector<std::string> corners;
    for (int i = 0; i < 3; ++i) {
        // Three indices make a triangle, so triangle 2 uses the entries 6, 7 and 8.
        const engine::Vec3 p = data.positions.at(data.indices.at(3 * triangleIndex + i));
        corners.push_back(fmt::format("({:.6f}, {:.6f}, {:.6f})", p.x, p.y, p.z));
    }
    return fmt::format("{}", fmt::join(corners, ":"));
}

void ProjectorTest::Start() {
    sliderSize->changed.Add(this, &ProjectorTest::OnClipValue);
    sliderAlpha->changed.Add(this, &ProjectorTest::OnAlpha);
    sliderDirection->changed.Add(this, &ProjectorTest::OnAngleValue);
    bakeCamera = GetResultBakeCamera();
    bakeCamera->settings.target = rt;
    // Builds the projection matrix for the first time; without it the matrix would stay the
    // identity until the size slider moved.
    OnClipValue(1);

    obj_collider = targetObj->GetComponent<engine::MeshCollider>();
    mesh = targetObj->GetComponent<engine::MeshRenderer>()->GetMesh();
    m_unwrap = std::make_unique<PaintSurface>(*mesh->SharedData(), UvSet::First);
    m_unwrap_mesh = std::make_unique<engine::Mesh>(m_unwrap->Data());
    decalMat->SetTexture("_DecalTex", brush);

    // The brush once, red and ten times its size, in the middle, to show that the texture is on.
    constexpr float kStampScale = 10;
    auto stamp = engine::Material::Create("paint/stamp");
    stamp->SetTexture("_MainTex", brush);
    stamp->SetColor("_Color0", engine::colors::kRed);
    // The last argument is half the extent: a brush of 64 pixels gives 320, so the mark is 640
    // pixels wide.
    DrawBrushAt(*rt, *stamp, engine::Vec2(rt->Width() / 2, rt->Height() / 2),
                engine::Vec2(brush->Size()) * kStampScale / 2.0f);
}

void ProjectorTest::Update() {
    if (!engine::Pointers::Held()) return;
    const auto hit = HitUnderPointer(*engine::Camera::Main(), *obj_collider);
    if (!hit) return;
    Object().SetPosition(hit->point + kProjectorLift * hit->normal);
    // The turn about Z is on the right, so it applies in the projector's own frame: the brush
    // spins in its plane and the facing stays along the normal.
    Object().SetRotation(engine::LookRotation(hit->normal, engine::kUp) *
                         engine::AngleAxis(direction, {0, 0, 1}));
    const engine::Mat4 view = Object().WorldToLocal();
    decalMat->SetMatrix("_ProjectorVPMatrix", projectionMatrix * view);
    decalMat->SetMatrix("_DecalViewMatrix", view);
    decalMat->SetFloat("_FarClip", factor * farClip);
    engine::DrawPass(*rt, bakeCamera->ViewMatrix(), bakeCamera->ProjectionMatrix())
        .Draw(*m_unwrap_mesh, *decalMat, targetObj->LocalToWorld());
}

}  // namespace atlas::workbench
