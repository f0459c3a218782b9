/*
 * Carries out draws and clears in OpenGL ES and owns the GL objects that they share. DrawMesh,
 * DrawMerged and DrawQuads pass through Prepare, which sets the target, state, program, uniforms
 * and instance data; then they bind a vertex layout and end in DrawElements, which counts
 * triangles and flushes now and then. GL's current bindings are state shared by all these steps,
 * so their order matters, above all that a layout is bound before its index buffer. Buffers and
 * programs are made when first needed, and again after a context has ended.
 */
#include "engine/render/gpu/device.h"

#include <malloc.h>

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/core/clock.h"
#include "engine/core/redraw.h"
#include "engine/render/frame.h"

namespace atlas::engine::gpu {
namespace {

constexpr int kSceneSamples = 4;
/// A software driver bins the triangles of each draw at once but rasterises them only when it is
/// flushed. Flushing after about this many lets its threads rasterise while the next draws are
/// prepared, without making so many small pieces that handing them over costs more.
constexpr std::int64_t kFlushTriangles = 6000;

std::unique_ptr<Device> g_device;

// A software driver takes many megabytes from the heap in each frame and frees them again. Left to
// itself the C library hands them back to the system every time, and faulting them in anew can
// take longer than the drawing.
void KeepFreedMemory() {
    constexpr int kMegabyte = 1 << 20;
    // Blocks below 32 MB now come from the heap instead of a mapping of their own, which would go
    // back to the system when freed. Up to 128 MB may lie free at the heap's top before it is
    // trimmed.
    mallopt(M_TRIM_THRESHOLD, 128 * kMegabyte);
    mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
}

// With a buffer bound, GL reads its pointer arguments as byte offsets into that buffer.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

GLenum ToGl(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::DstColor: return GL_DST_COLOR;
        case BlendFactor::SrcColor: return GL_SRC_COLOR;
        case BlendFactor::OneMinusDstColor: return GL_ONE_MINUS_DST_COLOR;
        case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSrcColor: return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::DstAlpha: return GL_DST_ALPHA;
        case BlendFactor::OneMinusDstAlpha: return GL_ONE_MINUS_DST_ALPHA;
        case BlendFactor::SrcAlphaSaturate: return GL_SRC_ALPHA_SATURATE;
        case BlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    }
    // Reached only by a value outside the enumeration.
    return GL_ONE;
}

GLenum ToGl(DepthTest test) {
    switch (test) {
        case DepthTest::LessEqual: return GL_LEQUAL;
        case DepthTest::Less: return GL_LESS;
        case DepthTest::Greater: return GL_GREATER;
        case DepthTest::Always: return GL_ALWAYS;
    }
    return GL_ALWAYS;
}

void Apply(const RenderState& state, bool mirrored) {
    Blend alpha = state.blend;
    // Blending alpha by itself would square it and leave the target too thin. For 0.5 over 0.5
    // with OneMinusSrcAlpha as the target factor, SrcAlpha gives 0.25 + 0.25 = 0.5, while One
    // gives 0.5 + 0.25 = 0.75. A state with an alpha_blend of its own overrides this.
    if (alpha.source == BlendFactor::SrcAlpha) alpha.source = BlendFactor::One;
    alpha = state.alpha_blend.value_or(alpha);
    Switch(GL_BLEND, state.blend != Blend{} || alpha != Blend{});
    glBlendFuncSeparate(ToGl(state.blend.source), ToGl(state.blend.target), ToGl(alpha.source),
                        ToGl(alpha.target));

    // GL writes no depth while the depth test is off, so a state that writes depth keeps the test
    // on even when it lets everything pass.
    Switch(GL_DEPTH_TEST, state.depth_write || state.depth_test != DepthTest::Always);
    glDepthFunc(ToGl(state.depth_test));
    glDepthMask(state.depth_write);

    Switch(GL_CULL_FACE, state.cull != Cull::Off);
    glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
    // Clockwise triangles face front. A mirroring matrix turns the winding round, and without the
    // swap culling would take the wrong side.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
}

// Left off for a whole target, which lets a clear take the driver's quick way.
void Scissor(const PixelRect& area, const RenderTexture& target) {
    const bool partial = area != target.Area();
    Switch(GL_SCISSOR_TEST, partial);
    if (partial) glScissor(area.x, area.y, area.width, area.height);
}

const PropertyBlock::Value* Lookup(PropertyId id, const PropertyBlock* block,
                                   const Material& material) {
    // The block's value wins over the material's. The result is null when neither has the
    // property, which the readers below have to accept.
    const PropertyBlock::Value* value = block ? block->Find(id) : nullptr;
    return value ? value : material.Find(id);
}

const Texture* TextureIn(const PropertyBlock::Value* value) {
    // get_if returns null for a null variant as well as for one that holds another type, so a
    // missing property simply counts as no texture.
    const auto* held = std::get_if<std::shared_ptr<Texture>>(value);
    return held ? held->get() : nullptr;
}

// An array gives the element asked for, or zero past its end. A single value serves for whichever
// element is asked.
Vec4 VectorIn(const PropertyBlock::Value* value, std::size_t element) {
    if (const auto* array = std::get_if<std::vector<Vec4>>(value)) {
        return element < array->size() ? (*array)[element] : Vec4();
    }
    return PropertyBlock::As<Vec4>(value);
}

// SetUniforms asks here before it looks at the block and the material, so a material cannot
// replace a uniform with one of these names.
std::optional<PropertyBlock::Value> BuiltIn(PropertyId id, const DrawPass& pass) {
    static constexpr PropertyId kView = "u_View", kViewProjection = "u_ViewProjection",
                                kEye = "u_Eye", kViewport = "u_Viewport", kTime = "u_Time";
    if (id == kView) return pass.View();
    if (id == kViewProjection) return pass.Projection() * pass.View();
    if (id == kEye) {
        const Mat4 to_world = glm::inverse(pass.View());
        // A perspective projection feeds depth into the resulting w through this entry, and an
        // orthographic one leaves it at zero.
        const bool orthographic = pass.Projection()[2][3] == 0;
        // Under parallel projection the eye has no useful place, so a direction is given. For an
        // ordinary view matrix, w is 0 for the direction and 1 for the position, and a shader can
        // tell them apart.
        return orthographic ? -to_world[2] : to_world[3];
    }
    if (id == kViewport) {
        const Vec2 size = pass.Viewport().ToRect().Size();
        return Vec4(size, 1.0f / size);
    }
    if (id == kTime) {
        // It shows something else in every frame.
        KeepDrawing();
        return Clock::Now();
    }
    return std::nullopt;
}

void SetNumbers(const Uniform& uniform, const PropertyBlock::Value* value) {
    const Vec4 vector = VectorIn(value, 0);
    switch (uniform.type) {
        case GL_FLOAT: glUniform1f(uniform.location, PropertyBlock::As<float>(value)); break;
        case GL_INT:
        case GL_BOOL:
            // Whole numbers and switches are read as floats, and lose any fraction here.
            glUniform1i(uniform.location, static_cast<int>(PropertyBlock::As<float>(value)));
            break;
        case GL_FLOAT_VEC2: glUniform2fv(uniform.location, 1, &vector.x); break;
        case GL_FLOAT_VEC3: glUniform3fv(uniform.location, 1, &vector.x); break;
        case GL_FLOAT_VEC4:
            if (uniform.count == 1) {
                glUniform4fv(uniform.location, 1, &vector.x);
            } else {
                auto array = PropertyBlock::As<std::vector<Vec4>>(value);
                // GL reads as many vectors as the shader declares, so the copy is brought to that
                // length; a shorter array would be read past its end.
                array.resize(uniform.count);
                glUniform4fv(uniform.location, uniform.count, &array[0].x);
            }
            break;
        case GL_FLOAT_MAT4: {
            const Mat4 matrix = PropertyBlock::As<Mat4>(value);
            glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &matrix[0].x);
            break;
        }
    }
}

}  // namespace

Device* Device::Current() {
    return g_device.get();
}

void Device::Start() {
    // Stopping first means that a second start replaces the earlier device along with its objects.
    Stop();
    KeepFreedMemory();
    g_device = std::make_unique<Device>();
}

void Device::Stop() {
    // The context takes its objects with it.
    Handle::EndContext();
    g_device.reset();
}

Device::Device() {
    glGetIntegerv(GL_MAX_SAMPLES, &m_samples);
    // The driver's limit may be lower than what the scene would like.
    m_samples = std::min(m_samples, kSceneSamples);
    glDisable(GL_DITHER);
    // What a mesh without these attributes reads.
    glVertexAttrib4f(kNormal, 0, 0, -1, 0);
    glVertexAttrib4f(kColor, 1, 1, 1, 1);
    glVertexAttrib4f(kExtra, 0, 0, 0, 0);

    // The layout records what follows: each attribute's buffer, format and divisor, and the index
    // buffer. DrawQuads then needs only to bind it.
    glBindVertexArray(m_quads.layout.Id());
    DescribeInstances();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_quads.indices.Id());
    // Must follow DescribeInstances, which binds the instance buffer to the same target. Each
    // attribute pointer captures the buffer that is bound when it is set.
    glBindBuffer(GL_ARRAY_BUFFER, m_quads.vertices.Id());
    const auto describe = [](Attribute attribute, int size, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, size, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                              Offset(offset));
    };
    describe(kPosition, 3, offsetof(QuadVertex, position));
    describe(kUv, 2, offsetof(QuadVertex, uv));
    describe(kColor, 4, offsetof(QuadVertex, color));
    describe(kExtra, 4, offsetof(QuadVertex, extra));
}

void Device::DrawMesh(const DrawPass& pass, const Mesh& mesh,
                      std::optional<std::span<const std::uint32_t>> indices,
                      const Material& material, Instances instances, const DrawOptions& options) {
    // Drawing into a texture outside the frame may change what the next one shows.
    Redraw::Request();
    const MeshData& data = mesh.Data();
    std::size_t first = 0, count = indices ? indices->size() : data.indices.size();
    // A slot out of range, such as -1, draws the whole mesh. Loose indices make the slot
    // irrelevant.
    if (!indices && options.slot >= 0 && options.slot < data.SlotCount()) {
        first = data.SlotBegin(options.slot);
        count = data.SlotEnd(options.slot) - first;
    }
    // Fewer than three indices make no triangle. Asking this first spares the work of Prepare,
    // whose refusal also ends the draw.
    if (count < 3 || !Prepare(pass, material, instances, options)) return;

    const MeshBuffers& buffers = Bind(mesh);
    // The index buffer's binding belongs to the layout that Bind has just bound. Loose indices
    // therefore displace the mesh's own there, and each draw has to bind the one that it wants.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, (indices ? m_looseIndices : buffers.indices).Id());
    if (indices) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices->size_bytes(), indices->data(),
                     GL_STREAM_DRAW);
    }
    DrawElements(first, count, instances.size());
}

// Draws several parts, already joined in one mesh, with a single call. Properties that instancing
// would give to each part are written out for each vertex instead. The parts' vertices must lie in
// the mesh in the order of the parts.
void Device::DrawMerged(const DrawPass& pass, const Mesh& mesh,
                        std::span<const Material* const> materials, Instances parts,
                        std::span<const std::size_t> part_vertices, const DrawOptions& options) {
    Redraw::Request();
    const MeshData& data = mesh.Data();
    if (parts.empty() || materials.size() < parts.size() || data.indices.size() < 3) return;
    const Material& material = *materials[0];
    // Only the first part's matrix is sent, and it places the whole mesh. The first material
    // likewise supplies the shader, the state and the plain uniforms.
    if (!Prepare(pass, material, parts.first(1), options)) return;

    const auto& properties = material.GetShader()->Instanced();
    const std::size_t count = properties.size();
    m_vertexValues.clear();
    m_vertexValues.reserve(data.positions.size() * count);
    for (std::size_t part = 0; part < parts.size() && part < part_vertices.size(); ++part) {
        std::array<Vec4, Shader::kMostInstanced> values;
        for (std::size_t p = 0; p < count; ++p) {
            values[p] = VectorIn(Lookup(properties[p].id, parts[part].block, *materials[part]), 0);
        }
        // Each vertex gets its part's values, side by side: parts of 4 and 6 vertices with two
        // properties fill 8 and then 12 vectors.
        for (std::size_t vertex = 0; vertex < part_vertices[part]; ++vertex) {
            m_vertexValues.insert(m_vertexValues.end(), values.begin(), values.begin() + count);
        }
    }
    // Makes the length match the mesh when the parts' counts do not add up to it, so that the draw
    // does not read beyond the buffer.
    m_vertexValues.resize(data.positions.size() * count);

    Bind(mesh);
    MeshBuffers& buffers = *mesh.m_buffers;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices.Id());
    glBindBuffer(GL_ARRAY_BUFFER, buffers.properties.Id());
    // Most merged meshes are drawn with the same values frame after frame.
    if (count > 0 && buffers.property_values != m_vertexValues) {
        buffers.property_values = m_vertexValues;
        glBufferData(GL_ARRAY_BUFFER, std::span(m_vertexValues).size_bytes(), m_vertexValues.data(),
                     GL_STATIC_DRAW);
    }
    for (GLuint p = 0; p < count; ++p) {
        // The values of one vertex lie together. With two properties the stride is 32 bytes, and
        // they start at 0 and 16.
        glVertexAttribPointer(kFirstInstanced + p, 4, GL_FLOAT, GL_FALSE,
                              static_cast<GLsizei>(count * sizeof(Vec4)), Offset(p * sizeof(Vec4)));
        // Divisor zero moves on with each vertex, where the usual layout moves on with each
        // instance.
        glVertexAttribDivisor(kFirstInstanced + p, 0);
    }
    DrawElements(0, data.indices.size(), 1);
    // The mesh's layout takes them from the instances again.
    if (count > 0) DescribeInstances();
}

void Device::DrawQuads(const DrawPass& pass, std::span<const QuadVertex> vertices,
                       const Material& material, const Mat4& model, const DrawOptions& options) {
    Redraw::Request();
    // Four vertices make a quad, and a remainder of up to three is not drawn.
    const std::size_t quads = vertices.size() / 4;
    const DrawPass::Instance instance{&model, options.block};
    if (quads == 0 || !Prepare(pass, material, {&instance, 1}, options)) return;

    glBindVertexArray(m_quads.layout.Id());
    // Needs the quads' layout to be bound, since it fills whichever index buffer the current
    // layout holds.
    ReserveQuadIndices(quads);
    glBindBuffer(GL_ARRAY_BUFFER, m_quads.vertices.Id());
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    // The shared index buffer holds six indices for each quad, counted from the first vertex, so a
    // draw always starts at zero.
    DrawElements(0, quads * 6, 1);
}

void Device::Clear(const DrawPass& pass, std::optional<Color> color, bool depth) {
    Redraw::Request();
    const PixelRect area = pass.Viewport().Intersection(pass.Target().Area());
    if (area.Empty()) return;
    BindTarget(pass.Target(), pass.InScene());
    // glClear pays no heed to the viewport but does obey the scissor, which is what keeps the
    // clear inside the pass's area.
    Scissor(area, pass.Target());
    if (color) glClearColor(color->x, color->y, color->z, color->w);
    // A clear obeys the depth mask too, and the last draw may have left it off.
    glDepthMask(GL_TRUE);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

void Device::Flush() {
    glFlush();
    // The count starts again with each flush, also one asked for from outside, so that
    // DrawElements does not flush a second time too soon.
    m_unflushedTriangles = 0;
}

void Device::Finish() {
    glFinish();
    m_unflushedTriangles = 0;
}

// The common first half of each draw. It returns false when there is nothing to show: an empty
// area, no instances, or a program that failed to link. The caller must then not draw, as the GL
// state may still be that of an earlier draw.
bool Device::Prepare(const DrawPass& pass, const Material& material, Instances instances,
                     const DrawOptions& options) {
    const PixelRect& viewport = pass.Viewport();
    PixelRect area = viewport.Intersection(pass.Target().Area());
    if (options.clip) area = area.Intersection(*options.clip);
    if (area.Empty() || instances.empty()) return false;
    const Program& program = ProgramFor(material, options);
    if (!program.linked) return false;

    BindTarget(pass.Target(), pass.InScene());
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    Scissor(area, pass.Target());
    // The first instance decides the winding for all, so the instances of one draw should be
    // either all mirrored or all not.
    Apply(options.state ? *options.state : material.State(),
          glm::determinant(glm::mat3(*instances[0].model)) < 0);
    glUseProgram(program.handle.Id());
    // Follows glUseProgram, because glUniform calls write to the program in use.
    SetUniforms(program, pass, material, options.block);
    // Leaves the instance buffer bound as the array buffer, so callers that upload vertices bind
    // their own afterwards.
    SendInstances(material, instances);
    return true;
}

// Finds the program built for this set of keywords, textures and silhouette, or builds it on first
// use. The programs hang on the shader, so materials that share a shader share them.
const Program& Device::ProgramFor(const Material& material, const DrawOptions& options) {
    const Shader& shader = *material.GetShader();
    Variant variant{material.Keywords(), 0, options.silhouette};
    for (std::size_t i = 0; i < shader.OptionalTextures().size(); ++i) {
        if (TextureIn(Lookup(shader.OptionalTextures()[i].id, options.block, material))) {
            // One bit for each optional texture that is there: the first and third give 1 + 4 = 5.
            // The program can thus differ by which textures it has.
            variant.textures |= 1u << i;
        }
    }

    if (!shader.m_programs) shader.m_programs = std::make_shared<ShaderPrograms>();
    std::deque<Program>& programs = shader.m_programs->variants;
    // A shader may outlive a context, but its programs do not. An empty handle at the front marks
    // the whole list as left from an earlier context.
    if (!programs.empty() && !programs.front().handle) programs.clear();
    const auto found = std::ranges::find(programs, variant, &Program::variant);
    // Adding to the end of a deque leaves references to its other elements good, so a program
    // returned earlier stays valid while variants are added.
    return found != programs.end() ? *found : programs.emplace_back(shader, std::move(variant));
}

void Device::SetUniforms(const Program& program, const DrawPass& pass, const Material& material,
                         const PropertyBlock* block) {
    for (const Uniform& uniform : program.uniforms) {
        if (const auto built_in = BuiltIn(uniform.id, pass)) {
            SetNumbers(uniform, &*built_in);
            continue;
        }
        const PropertyBlock::Value* value = Lookup(uniform.id, block, material);
        // What is left after this is a sampler or the size of a texture, and both need the texture
        // itself.
        if (uniform.type != GL_SAMPLER_2D && !uniform.texel_size) {
            SetNumbers(uniform, value);
            continue;
        }
        const Texture* texture = TextureIn(value);
        // A sampler without a texture reads white, which leaves a colour multiplied by it
        // unchanged.
        if (!texture) texture = Texture::White().get();
        if (uniform.texel_size) {
            const Vec2 size = texture->Size();
            // A texture of 256 by 128 gives (1/256, 1/128, 256, 128), so a shader can step by
            // texels without dividing.
            const PropertyBlock::Value texel = Vec4(1.0f / size, size);
            SetNumbers(uniform, &texel);
        } else {
            // The unit has to be active before the binding, which applies to the active unit only.
            glActiveTexture(GL_TEXTURE0 + uniform.unit);
            Bind(*texture);
        }
    }
}

void Device::SendInstances(const Material& material, Instances instances) {
    const auto& properties = material.GetShader()->Instanced();
    m_records.resize(instances.size());
    for (std::size_t i = 0; i < instances.size(); ++i) {
        m_records[i].model = *instances[i].model;
        for (std::size_t p = 0; p < properties.size(); ++p) {
            // Passing i gives each instance its own element of an array, while a single value goes
            // to all of them. DrawMerged asks for element 0 instead, as its parts have separate
            // blocks.
            m_records[i].properties[p] =
                VectorIn(Lookup(properties[p].id, instances[i].block, material), i);
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer.Id());
    // This gives the buffer new storage but keeps its name, so layouts that point to it stay good
    // from draw to draw.
    glBufferData(GL_ARRAY_BUFFER, m_records.size() * sizeof(InstanceRecord), m_records.data(),
                 GL_STREAM_DRAW);
}

// Points the bound layout's instance attributes at the instance buffer. It changes whichever
// layout is current, and leaves the instance buffer bound as the array buffer.
void Device::DescribeInstances() const {
    glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer.Id());
    for (GLuint attribute = kModel; attribute < kAttributeCount; ++attribute) {
        glEnableVertexAttribArray(attribute);
        // Attributes from kModel on are read as consecutive vectors of 16 bytes, so the fields of
        // InstanceRecord must keep the same order without gaps.
        glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceRecord),
                              Offset((attribute - kModel) * sizeof(Vec4)));
        glVertexAttribDivisor(attribute, 1);
    }
}

void Device::ReserveQuadIndices(std::size_t quads) {
    if (quads <= m_quadCapacity) return;
    // Room for twice the need keeps a slowly growing number of quads from rebuilding the buffer at
    // every step.
    m_quadCapacity = 2 * quads;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t first = 0; first < 4 * m_quadCapacity; first += 4) {
        // Two triangles share the diagonal from corner 0 to corner 2, so the corners must run
        // round the quad. The second quad gets 4, 5, 6 and 6, 7, 4.
        for (std::uint32_t corner : {0, 1, 2, 2, 3, 0}) indices.push_back(first + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(),
                 GL_STATIC_DRAW);
}

void Device::DrawElements(std::size_t first, std::size_t count, std::size_t instances) {
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                            Offset(first * sizeof(std::uint32_t)), instances);
    ++stats.draw_calls;
    // 12 indices drawn for 5 instances count as 4 * 5 = 20 triangles.
    const auto triangles = static_cast<std::int64_t>(count / 3 * instances);
    stats.triangles += triangles;
    m_unflushedTriangles += triangles;
    if (m_unflushedTriangles >= kFlushTriangles) Flush();
}

// Makes the mesh's layout current and uploads its data if that has changed since the last time. It
// leaves the layout bound for the draw that follows.
const MeshBuffers& Device::Bind(const Mesh& mesh) {
    // A mesh may outlive a context too. Buffers without a live layout are replaced as a whole,
    // which also forgets the property values that DrawMerged remembers.
    if (!mesh.m_buffers || !mesh.m_buffers->layout) {
        mesh.m_buffers = std::make_shared<MeshBuffers>();
    }
    MeshBuffers& buffers = *mesh.m_buffers;
    glBindVertexArray(buffers.layout.Id());
    // The flag is cleared as it is read, so unchanged data is uploaded once and later draws only
    // bind the layout.
    if (!std::exchange(buffers.stale, false)) return buffers;

    const MeshData& data = mesh.Data();
    // The streams go into one buffer, one after another. Without a second set of uvs the first is
    // uploaded again in its place, so a shader that reads uv2 still finds coordinates.
    const std::pair<Attribute, std::span<const std::byte>> streams[] = {
        {kPosition, std::as_bytes(std::span(data.positions))},
        {kNormal, std::as_bytes(std::span(data.normals))},
        {kUv, std::as_bytes(std::span(data.uvs))},
        {kUv2, std::as_bytes(std::span(data.uvs2.empty() ? data.uvs : data.uvs2))},
        {kColor, std::as_bytes(std::span(data.colors))},
    };
    std::size_t total = 0;
    for (const auto& stream : streams) total += stream.second.size();

    // Needed once for each upload and not for each draw, since the layout remembers it. The vertex
    // buffer is bound afterwards, because this call binds another.
    DescribeInstances();
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices.Id());
    // Reserves the full size without data; the loop then fills it stream by stream.
    glBufferData(GL_ARRAY_BUFFER, total, nullptr, GL_STATIC_DRAW);
    std::size_t offset = 0;
    for (const auto& [attribute, bytes] : streams) {
        if (bytes.empty()) {
            // With its array off, an attribute reads a constant, such as the white colour that the
            // constructor set.
            glDisableVertexAttribArray(attribute);
            continue;
        }
        glBufferSubData(GL_ARRAY_BUFFER, offset, bytes.size(), bytes.data());
        glEnableVertexAttribArray(attribute);
        // The number of floats follows from the data: 1200 bytes for 100 positions are 12 for each
        // vertex, hence 3. Each stream must therefore have one entry for each position.
        glVertexAttribPointer(attribute, bytes.size() / data.positions.size() / sizeof(float),
                              GL_FLOAT, GL_FALSE, 0, Offset(offset));
        offset += bytes.size();
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(data.indices).size_bytes(), data.indices.data(),
                 GL_STATIC_DRAW);
    return buffers;
}

}  // namespace atlas::engine::gpu
