/*
 * Bakes a dab by projecting the brush onto the target's mesh and drawing the triangles in its
 * reach into the render texture. The setters store values and raise change flags; ProjectAt turns
 * these into matrices, hands them to the material and draws. Target, material, brush, size and
 * placement must therefore be set before it. The triangles drawn are kept until the next dab.
 */
#include "annotation/decal/projector.h"

#include "engine/render/renderer.h"
#include "records/dab.h"

namespace atlas {
namespace {

struct BakeMesh {
    BakeMesh(const engine::MeshData& source, UvSet set)
        : surface(source, set), mesh(surface.Data()) {}

    // Must stay declared before the mesh, which is built from its data.
    PaintSurface surface;
    engine::Mesh mesh;
};

/// Kept for the run, as the meshes themselves are: making the skin's takes several frames' time.
const BakeMesh& BakeMeshOf(const std::shared_ptr<const engine::MeshData>& source, UvSet set) {
    // The key shares ownership of the source, so its address cannot pass to another mesh while the
    // entry exists. References into a map stay valid as it grows.
    static engine::Static<
        std::map<std::pair<std::shared_ptr<const engine::MeshData>, UvSet>, BakeMesh>>
        made;
    return made->try_emplace({source, set}, *source, set).first->second;
}

}  // namespace

void Projector::SetResultRT(std::shared_ptr<engine::RenderTexture> target) {
    rt = std::move(target);
    // The factory's projectors share this camera, so its target is the one set last; drawing uses
    // the projector's own.
    if (bakeCamera) bakeCamera->settings.target = rt;
}

void Projector::SetMaterial(std::shared_ptr<engine::Material> material) {
    decalMat = std::move(material);
    mat_change = true;
}

void Projector::SetBrush(std::shared_ptr<engine::Texture> picture) {
    brush = std::move(picture);
}

void Projector::SetSize(float edge) {
    // Only a different edge asks for a new projection, and a change stays marked until a dab uses
    // it.
    if (std::exchange(factor, edge) != edge) size_change = true;
}

void Projector::Set(std::shared_ptr<engine::Texture> picture, float edge, engine::Color tint) {
    SetBrush(std::move(picture));
    SetSize(edge);
    color = tint;
    mat_change = true;
}

void Projector::ProjectTransform(engine::Vec3 point, engine::Vec3 surface_normal, float angle) {
    pos = point;
    normal = surface_normal;
    direction = angle;
    this_transform_change = true;
}

void Projector::ProjectAt(engine::SceneObject& targetObj) {
    // Cleared first, so a dab that stops early reports no triangles.
    reached.clear();
    // Leaves the flags raised, so changes made without a material reach the next one.
    if (!decalMat) return;
    if (size_change) projectionMatrix = ProjectorProjection(size * factor, nearClip, farClip);
    if (this_transform_change) {
        // The object has to be moved before SetMat, which reads its transform.
        Object().SetPosition(pos + kProjectorLift * normal);
        Object().SetRotation(ProjectorRotation(normal, direction));
    }
    if (size_change || this_transform_change || mat_change) SetMat();
    size_change = this_transform_change = mat_change = false;
    DrawWithCb(targetObj);
}

void Projector::Destroy() {
    // The shared camera outlives this projector and would otherwise keep the texture.
    SetResultRT(nullptr);
    engine::Destroy(Object());
}

void Projector::SetMat() {
    const engine::Mat4 view = Object().WorldToLocal();
    decalMat->SetMatrix("_ProjectorVPMatrix", projectionMatrix * view);
    decalMat->SetMatrix("_DecalViewMatrix", view);
    decalMat->SetFloat("_FarClip", factor * farClip);
    decalMat->SetColor("_Color", color);
}

void Projector::DrawWithCb(engine::SceneObject& targetObj) {
    if (!rt) return engine::LogError("DrawWithCb rt is null");
    const engine::Ref<engine::MeshRenderer> renderer =
        targetObj.GetComponent<engine::MeshRenderer>();
    if (!brush || brush->Pixels().Empty() || !renderer || !renderer->GetMesh()) return;

    // The material decides which texture coordinates are used, so the surface must be built for
    // the same set.
    const UvSet set = decalMat->GetInt(kSecondUvProperty) ? UvSet::Second : UvSet::First;
    const BakeMesh& target = BakeMeshOf(renderer->GetMesh()->SharedData(), set);
    const engine::Mat4& model = targetObj.LocalToWorld();
    // Uses the very matrix that the shader gets, so the triangles are chosen by the projection
    // that draws them. The indices belong to the surface's mesh, not to the renderer's.
    auto patch = target.surface.Within(decalMat->GetMatrix("_ProjectorVPMatrix") * model);
    if (patch.indices.empty()) return;

    // The width is measured for a texture of kPaintSide and scaled to the real one: 40 pixels
    // become 20 on a target half as wide.
    decalMat->SetTexture("_DecalTex", Reduced(patch.pixels_across * rt->Width() / kPaintSide));
    engine::DrawPass(*rt, bakeCamera->ViewMatrix(), bakeCamera->ProjectionMatrix())
        .DrawTriangles(target.mesh, patch.indices, *decalMat, model);
    reached = std::move(patch.faces);
}

// One reduction for a whole dab is as smooth as mipmaps, and far cheaper without a GPU.
std::shared_ptr<engine::Texture> Projector::Reduced(float pixels_across) {
    const int side = BrushSideFor(brush->Pixels(), pixels_across);
    // A first request leaves an empty entry here, filled below. Later dabs with the same brush and
    // side reuse it.
    std::shared_ptr<engine::Texture>& reduced = m_reduced[{brush, side}];
    if (!reduced) reduced = std::make_shared<engine::Texture>(ReducedBrush(brush->Pixels(), side));
    return reduced;
}

}  // namespace atlas
