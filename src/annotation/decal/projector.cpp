#include "annotation/decal/projector.h"

#include "engine/render/renderer.h"
#include "records/dab.h"

namespace atlas {
namespace {

struct BakeMesh {
    BakeMesh(const MeshData& source, UvSet set) : surface(source, set), mesh(surface.Data()) {}

    PaintSurface surface;
    Mesh mesh;
};

/// Kept for the run, as the meshes themselves are: making the skin's takes several frames' time.
const BakeMesh& BakeMeshOf(const std::shared_ptr<const MeshData>& source, UvSet set) {
    static Static<std::map<std::pair<std::shared_ptr<const MeshData>, UvSet>, BakeMesh>> made;
    return made->try_emplace({source, set}, *source, set).first->second;
}

}  // namespace

void Projector::SetResultRT(std::shared_ptr<RenderTexture> target) {
    rt = std::move(target);
    if (bakeCamera) bakeCamera->settings.target = rt;
}

void Projector::SetMaterial(std::shared_ptr<Material> material) {
    decalMat = std::move(material);
    mat_change = true;
}

void Projector::SetBrush(std::shared_ptr<Texture> picture) {
    brush = std::move(picture);
}

void Projector::SetSize(float edge) {
    if (std::exchange(factor, edge) != edge) size_change = true;
}

void Projector::Set(std::shared_ptr<Texture> picture, float edge, Color tint) {
    SetBrush(std::move(picture));
    SetSize(edge);
    color = tint;
    mat_change = true;
}

void Projector::ProjectTransform(Vec3 point, Vec3 surface_normal, float angle) {
    pos = point;
    normal = surface_normal;
    direction = angle;
    this_transform_change = true;
}

void Projector::ProjectAt(SceneObject& targetObj) {
    reached.clear();
    if (!decalMat) return;
    if (size_change) projectionMatrix = ProjectorProjection(size * factor, nearClip, farClip);
    if (this_transform_change) {
        Object().SetPosition(pos + kProjectorLift * normal);
        Object().SetRotation(ProjectorRotation(normal, direction));
    }
    if (size_change || this_transform_change || mat_change) SetMat();
    size_change = this_transform_change = mat_change = false;
    DrawWithCb(targetObj);
}

void Projector::Destroy() {
    SetResultRT(nullptr);
    engine::Destroy(Object());
}

void Projector::SetMat() {
    const Mat4 view = Object().WorldToLocal();
    decalMat->SetMatrix("_ProjectorVPMatrix", projectionMatrix * view);
    decalMat->SetMatrix("_DecalViewMatrix", view);
    decalMat->SetFloat("_FarClip", factor * farClip);
    decalMat->SetColor("_Color", color);
}

void Projector::DrawWithCb(SceneObject& targetObj) {
    if (!rt) return LogError("DrawWithCb rt is null");
    const Ref<MeshRenderer> renderer = targetObj.GetComponent<MeshRenderer>();
    if (!brush || brush->Pixels().Empty() || !renderer || !renderer->GetMesh()) return;

    const UvSet set = decalMat->GetInt(kSecondUvProperty) ? UvSet::Second : UvSet::First;
    const BakeMesh& target = BakeMeshOf(renderer->GetMesh()->SharedData(), set);
    const Mat4& model = targetObj.LocalToWorld();
    auto patch = target.surface.Within(decalMat->GetMatrix("_ProjectorVPMatrix") * model);
    if (patch.indices.empty()) return;

    decalMat->SetTexture("_DecalTex", Reduced(patch.pixels_across * rt->Width() / kPaintSide));
    DrawPass(*rt, bakeCamera->ViewMatrix(), bakeCamera->ProjectionMatrix())
        .DrawTriangles(target.mesh, patch.indices, *decalMat, model);
    reached = std::move(patch.faces);
}

// One reduction for a whole dab is as smooth as mipmaps, and far cheaper without a GPU.
std::shared_ptr<Texture> Projector::Reduced(float pixels_across) {
    const int side = BrushSideFor(brush->Pixels(), pixels_across);
    std::shared_ptr<Texture>& reduced = m_reduced[{brush, side}];
    if (!reduced) reduced = std::make_shared<Texture>(ReducedBrush(brush->Pixels(), side));
    return reduced;
}

}  // namespace atlas
