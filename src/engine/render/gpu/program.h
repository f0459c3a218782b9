#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/render/gpu/handle.h"
#include "engine/render/materials/shader.h"

namespace atlas::engine::gpu {

/// The vertex inputs, as content/shaders/include/common.glsl places them.
enum Attribute : GLuint {
    kPosition,
    kNormal,
    kUv,
    kUv2,
    kColor,
    kExtra,
    /// Four columns.
    kModel,
    kFirstInstanced = kModel + 4,
    kAttributeCount = kFirstInstanced + Shader::kMostInstanced,
};

/// What one compilation of a shader is made for.
struct Variant {
    std::vector<std::string> keywords;
    /// Bit i: the shader's optional texture i is set.
    unsigned textures = 0;
    bool silhouette = false;

    bool operator==(const Variant&) const = default;
};

struct Uniform {
    PropertyId id;
    GLint location;
    GLenum type;
    int count;
    /// The texture unit of a sampler.
    int unit = 0;
    /// It takes the size of the texture `id`.
    bool texel_size = false;
};

/// One variant of a shader, compiled and linked.
struct Program {
    /// Reports a failure and leaves `linked` false.
    Program(const Shader& shader, Variant made_for);

    Variant variant;
    Handle handle{Handle::Kind::Program};
    bool linked = false;
    std::vector<Uniform> uniforms;
};

struct ShaderPrograms {
    std::deque<Program> variants;
};

}  // namespace atlas::engine::gpu
