#pragma once

#include <span>
#include <utility>

#include "engine/render/draw_pass.h"
#include "engine/render/frame.h"
#include "engine/render/gpu/program.h"

namespace atlas::engine::gpu {

struct MeshBuffers {
    Handle layout{Handle::Kind::VertexArray};
    Handle vertices{Handle::Kind::Buffer};
    Handle indices{Handle::Kind::Buffer};
    /// The mesh has changed since they were filled.
    bool stale = true;
    /// For a merged mesh, the instanced properties of each vertex, as they were last sent.
    Handle properties{Handle::Kind::Buffer};
    std::vector<Vec4> property_values;
};

struct TextureStorage {
    Handle texture{Handle::Kind::Texture};
    IVec2 size;
    std::optional<TextureOptions> options;

    // For render textures, each made when it is first needed.
    Handle framebuffer, depth;
    Handle scene_framebuffer, scene_color, scene_depth;
};

/// The GL context, and the only code that talks to it. Every draw sets all the state that it
/// depends on: drivers drop what has not changed, and nothing can leak from one draw to the next.
class Device {
public:
    using Instances = std::span<const DrawPass::Instance>;

    /// Null while there is no context.
    static Device* Current();
    static void Start();
    static void Stop();

    Device();

    /// With `indices` set, those triangles are drawn in place of the mesh's own.
    void DrawMesh(const DrawPass& pass, const Mesh& mesh,
                  std::optional<std::span<const std::uint32_t>> indices, const Material& material,
                  Instances instances, const DrawOptions& options);
    /// The parts of `mesh` in one call, each in its place and with the values of the shader's
    /// instanced properties that its block or its material gives: part i is the next
    /// `part_vertices[i]` vertices. The first material gives all other values.
    void DrawMerged(const DrawPass& pass, const Mesh& mesh,
                    std::span<const Material* const> materials, Instances parts,
                    std::span<const std::size_t> part_vertices, const DrawOptions& options);
    void DrawQuads(const DrawPass& pass, std::span<const QuadVertex> vertices,
                   const Material& material, const Mat4& model, const DrawOptions& options);
    void Clear(const DrawPass& pass, std::optional<Color> color, bool depth);

    /// Averages the samples of the scene buffer into the texture.
    void Resolve(const RenderTexture& target, const PixelRect& area);
    /// A null target is the window.
    void Copy(const RenderTexture& source, const PixelRect& from, const RenderTexture* target,
              const PixelRect& to);
    /// `area` lies inside the texture; `pixels` has room for it.
    void Read(const RenderTexture& source, const PixelRect& area, Pixel* pixels);
    /// Hands the driver what was drawn so far, which a software driver only then starts to
    /// rasterise.
    void Flush();
    void Finish();

    RenderStats stats;

private:
    struct InstanceRecord {
        Mat4 model;
        Vec4 properties[Shader::kMostInstanced];
    };

    /// These three leave the object bound and up to date.
    const MeshBuffers& Bind(const Mesh& mesh);
    TextureStorage& Bind(const Texture& texture);
    GLuint BindTarget(const RenderTexture& target, bool scene);

    /// Sets everything but the geometry. False when there is nothing to draw with or on.
    bool Prepare(const DrawPass& pass, const Material& material, Instances instances,
                 const DrawOptions& options);
    const Program& ProgramFor(const Material& material, const DrawOptions& options);
    void SetUniforms(const Program& program, const DrawPass& pass, const Material& material,
                     const PropertyBlock* block);
    void SendInstances(const Material& material, Instances instances);
    void DescribeInstances() const;
    void ReserveQuadIndices(std::size_t quads);
    void DrawElements(std::size_t first, std::size_t count, std::size_t instances);

    int m_samples = 0;
    Handle m_instanceBuffer{Handle::Kind::Buffer};
    Handle m_looseIndices{Handle::Kind::Buffer};
    std::vector<Vec4> m_vertexValues;
    MeshBuffers m_quads;
    std::size_t m_quadCapacity = 0;
    /// Drawn since the driver was last handed its work.
    std::int64_t m_unflushedTriangles = 0;
    std::vector<InstanceRecord> m_records;
};

}  // namespace atlas::engine::gpu
