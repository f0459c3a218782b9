#pragma once

#include <optional>
#include <span>

#include "engine/render/materials/material.h"
#include "engine/render/materials/texture.h"
#include "engine/render/meshes/mesh.h"

namespace atlas::engine {

/// A corner of a streamed quad. Shaders read it as a_Position, a_Uv, a_Color and a_Extra.
struct QuadVertex {
    Vec3 position;
    Vec2 uv;
    Color color = colors::kWhite;
    Vec4 extra;
};

struct DrawOptions {
    /// Wins over the material's values.
    const PropertyBlock* block = nullptr;
    /// Which of the mesh's slots to draw; -1, or one that it does not have, draws the whole mesh.
    int slot = -1;
    /// Only pixels in here are touched. In pixels of the target.
    std::optional<PixelRect> clip;
    /// In place of the material's.
    std::optional<RenderState> state;
    /// Runs only the shader's vertex stage and fills the triangles with white.
    bool silhouette = false;
};

/// Immediate drawing into one target from one point of view: each call is complete, for later
/// draws and read-backs, when it returns. Passes are light values and may be interleaved; the
/// target must outlive them. With no GL context every call does nothing.
class DrawPass {
public:
    /// In pixel coordinates: x and y from the target's bottom left, z within ±10,000.
    explicit DrawPass(RenderTexture& target);
    /// `view` takes the world to a space whose +Z is ahead; `projection` takes that to clip space.
    DrawPass(RenderTexture& target, const Mat4& view, const Mat4& projection);

    RenderTexture& Target() const { return *m_target; }
    const Mat4& View() const { return m_view; }
    const Mat4& Projection() const { return m_projection; }
    /// The part of the target that the projection fills; at first all of it.
    const PixelRect& Viewport() const { return m_viewport; }
    void SetViewport(const PixelRect& viewport) { m_viewport = viewport; }

    void Draw(const Mesh& mesh, const Material& material, const Mat4& model,
              const DrawOptions& options = {}) const;
    /// One call for any number of copies. A vector array in the block gives an instanced property
    /// one element for each.
    void DrawInstanced(const Mesh& mesh, const Material& material, std::span<const Mat4> models,
                       const DrawOptions& options = {}) const;
    /// The triangles `indices` over the mesh's vertices, in place of its own.
    void DrawTriangles(const Mesh& mesh, std::span<const std::uint32_t> indices,
                       const Material& material, const Mat4& model,
                       const DrawOptions& options = {}) const;
    /// One call. Four vertices a quad, clockwise from the front: bottom left, top left, top right,
    /// bottom right.
    void DrawQuads(std::span<const QuadVertex> vertices, const Material& material,
                   const Mat4& model = Mat4(1), const DrawOptions& options = {}) const;
    /// One quad at z = 0 with texture coordinates 0..1.
    void DrawRect(const Rect& rect, const Material& material,
                  const DrawOptions& options = {}) const;

    /// One of a batch: where it stands and what it overrides.
    struct Instance {
        const Mat4* model;
        const PropertyBlock* block;
    };
    /// One call for instances that are all mirrored or all not. Of their blocks only the shader's
    /// instanced properties are read; `options.block` serves for the other properties.
    void DrawBatch(const Mesh& mesh, const Material& material, std::span<const Instance> instances,
                   const DrawOptions& options = {}) const;

    /// Within the viewport.
    void Clear(std::optional<Color> color, bool depth) const;

    /// Sends the draws to the target's scene buffer, which has depth and is anti-aliased if the
    /// target asks for that, until `EndScene` puts the viewport's picture into the target. Unless
    /// `keep_picture` is set, the colours start unspecified. Cameras draw this way.
    void BeginScene(bool keep_picture);
    void EndScene();
    bool InScene() const { return m_inScene; }

private:
    RenderTexture* m_target;
    Mat4 m_view, m_projection;
    PixelRect m_viewport;
    bool m_inScene = false;
};

/// Stretches `source` over all of `target`, replacing it. Next to free when the sizes are equal.
void Blit(const Texture& source, RenderTexture& target);
/// The same through a material, which finds the source in "_MainTex": see
/// content/shaders/include/blit.glsl. The source must not be the target.
void Blit(const Texture& source, RenderTexture& target, const Material& material,
          const DrawOptions& options = {});
/// Copies pixels as they are, to where `to` is their bottom left. Both areas must lie inside.
void CopyPixels(const RenderTexture& source, const PixelRect& area, RenderTexture& target,
                IVec2 to);

}  // namespace atlas::engine
