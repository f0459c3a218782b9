/*
 * Passes draws, clears and copies on to the current GPU device; without one, nothing is drawn.
 * Single and instanced meshes are gathered into instances for DrawBatch, rectangles become quads,
 * and blits become either a pixel copy or a textured rectangle. BeginScene and EndScene bracket
 * the draws meant for the target's scene buffer by a flag in the pass, so they must be called on
 * the same pass as those draws.
 */
#include "engine/render/draw_pass.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "engine/core/lifetime/statics.h"
#include "engine/render/gpu/device.h"

namespace atlas::engine {
namespace {

using gpu::Device;

// Reaches this far to both sides of zero, so z = 0 lands in the middle of the clip range and z =
// 5000 at 0.5.
constexpr float kPixelDepthRange = 10000;

struct Copying {
    std::shared_ptr<Material> material = Material::Create("hidden/copy");
};
Static<Copying> g_copying;

/// `block`, if any, with "_MainTex" pointing at a texture that it does not own.
PropertyBlock WithSource(const PropertyBlock* block, const Texture& source) {
    // Works on a copy, so the caller's block keeps its own "_MainTex".
    PropertyBlock result = block ? *block : PropertyBlock();
    // A shared pointer with an empty owner counts no references: the source has to outlive the
    // block and each draw that uses it.
    result.SetTexture("_MainTex", {std::shared_ptr<void>(), const_cast<Texture*>(&source)});
    return result;
}

}  // namespace

// One unit is one pixel: on a target 800 wide, x = 400 falls at 0 in clip space and x = 800 at 1.
DrawPass::DrawPass(RenderTexture& target)
    : DrawPass(target, Mat4(1),
               glm::orthoLH_NO<float>(0, target.Width(), 0, target.Height(), -kPixelDepthRange,
                                      kPixelDepthRange)) {}

DrawPass::DrawPass(RenderTexture& target, const Mat4& view, const Mat4& projection)
    : m_target(&target), m_view(view), m_projection(projection), m_viewport(target.Area()) {}

void DrawPass::Draw(const Mesh& mesh, const Material& material, const Mat4& model,
                    const DrawOptions& options) const {
    // Holds bare pointers to the caller's matrix and block, which is enough because the draw is
    // complete on return.
    const Instance instance{&model, options.block};
    DrawBatch(mesh, material, {&instance, 1}, options);
}

void DrawPass::DrawInstanced(const Mesh& mesh, const Material& material,
                             std::span<const Mat4> models, const DrawOptions& options) const {
    std::vector<Instance> instances;
    instances.reserve(models.size());
    for (const Mat4& model : models) instances.push_back({&model, options.block});
    DrawBatch(mesh, material, instances, options);
}

void DrawPass::DrawBatch(const Mesh& mesh, const Material& material,
                         std::span<const Instance> instances, const DrawOptions& options) const {
    if (Device* device = Device::Current()) {
        device->DrawMesh(*this, mesh, std::nullopt, material, instances, options);
    }
}

void DrawPass::DrawTriangles(const Mesh& mesh, std::span<const std::uint32_t> indices,
                             const Material& material, const Mat4& model,
                             const DrawOptions& options) const {
    // With four vertices, index 3 passes and 4 throws, with or without a device. The test for
    // emptiness comes first because the maximum of an empty range is undefined.
    if (!indices.empty() && std::ranges::max(indices) >= mesh.Data().positions.size()) {
        throw std::invalid_argument("an index is beyond the mesh's vertices");
    }
    const Instance instance{&model, options.block};
    if (Device* device = Device::Current()) {
        device->DrawMesh(*this, mesh, indices, material, {&instance, 1}, options);
    }
}

void DrawPass::DrawQuads(std::span<const QuadVertex> vertices, const Material& material,
                         const Mat4& model, const DrawOptions& options) const {
    if (Device* device = Device::Current()) {
        device->DrawQuads(*this, vertices, material, model, options);
    }
}

void DrawPass::DrawRect(const Rect& rect, const Material& material,
                        const DrawOptions& options) const {
    const auto corner = [&](float u, float v) {
        return QuadVertex{Vec3(rect.Min() + rect.Size() * Vec2(u, v), 0), {u, v}};
    };
    // In the clockwise order that DrawQuads expects. For {10, 20, 30, 40} the corners are (10,
    // 20), (10, 60), (40, 60) and (40, 20).
    const QuadVertex corners[] = {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
    DrawQuads(corners, material, Mat4(1), options);
}

void DrawPass::Clear(std::optional<Color> color, bool depth) const {
    if (Device* device = Device::Current()) device->Clear(*this, std::move(color), depth);
}

void DrawPass::BeginScene(bool keep_picture) {
    m_inScene = true;
    if (!keep_picture || !m_target->TargetOptions().antialiased || !Device::Current()) return;
    // Outlines, effects and canvases went to the texture alone, so the samples lack them.
    DrawPass restore(*m_target);
    // Set directly, since BeginScene with the picture kept would come back here without end.
    // Without the flag the rectangle would not go to the samples.
    restore.m_inScene = true;
    const PropertyBlock block = WithSource(nullptr, *m_target);
    // Spans the whole target so that each pixel reads its own place in the texture, while the clip
    // limits the writing to the viewport.
    restore.DrawRect(m_target->Area().ToRect(), *g_copying->material,
                     {.block = &block, .clip = m_viewport});
}

void DrawPass::EndScene() {
    Device* device = Device::Current();
    // The flag is cleared first, even without a device or anti-aliasing, so a second EndScene does
    // nothing.
    if (std::exchange(m_inScene, false) && device && m_target->TargetOptions().antialiased) {
        device->Resolve(*m_target, m_viewport.Intersection(m_target->Area()));
    }
}

void Blit(const Texture& source, RenderTexture& target) {
    if (&source == &target || !Device::Current()) return;
    const auto* drawn = dynamic_cast<const RenderTexture*>(&source);
    // Only a render texture of the same size can be copied pixel by pixel; other sources are drawn
    // through the copy material, which scales them.
    if (drawn && source.Size() == target.Size()) {
        CopyPixels(*drawn, drawn->Area(), target, {});
    } else {
        Blit(source, target, *g_copying->material);
    }
}

void Blit(const Texture& source, RenderTexture& target, const Material& material,
          const DrawOptions& options) {
    const PropertyBlock block = WithSource(options.block, source);
    DrawOptions with_source = options;
    with_source.block = &block;
    DrawPass(target).DrawRect(target.Area().ToRect(), material, with_source);
}

void CopyPixels(const RenderTexture& source, const PixelRect& area, RenderTexture& target,
                IVec2 to) {
    if (Device* device = Device::Current()) {
        // The destination takes the size of `area`, so nothing is scaled.
        device->Copy(source, area, &target, {to.x, to.y, area.width, area.height});
    }
}

}  // namespace atlas::engine
