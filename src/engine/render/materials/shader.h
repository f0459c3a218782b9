#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/materials/property_block.h"

namespace atlas::engine {

namespace gpu {
struct ShaderPrograms;
class Device;
}  // namespace gpu

/// The numbers are those that "_SrcBlend" and "_DstBlend" take.
enum class BlendFactor {
    Zero = 0,
    One = 1,
    DstColor = 2,
    SrcColor = 3,
    OneMinusDstColor = 4,
    SrcAlpha = 5,
    OneMinusSrcColor = 6,
    DstAlpha = 7,
    OneMinusDstAlpha = 8,
    SrcAlphaSaturate = 9,
    OneMinusSrcAlpha = 10,
};

/// result = source × `source` + target × `target`.
struct Blend {
    BlendFactor source = BlendFactor::One, target = BlendFactor::Zero;

    bool operator==(const Blend&) const = default;
};

inline constexpr Blend kAlphaBlend{BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha};
inline constexpr Blend kPremultipliedBlend{BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
inline constexpr Blend kAdditiveBlend{BlendFactor::SrcAlpha, BlendFactor::One};

enum class DepthTest { LessEqual, Less, Greater, Always };
enum class Cull { Back, Front, Off };

struct RenderState {
    Blend blend;
    /// For the alpha channel. Unset, it follows `blend`, with One for a source of SrcAlpha.
    std::optional<Blend> alpha_blend;
    DepthTest depth_test = DepthTest::LessEqual;
    bool depth_write = true;
    Cull cull = Cull::Back;

    bool operator==(const RenderState&) const = default;
};

/// Lower queues draw first. Up to `kLastOpaque` draws are grouped by material; above it they go
/// from back to front, and only neighbours in that order share a draw call.
namespace render_queue {
inline constexpr int kOpaque = 2000, kCutout = 2450, kLastOpaque = 2500, kTransparent = 3000;
}

/// One GLSL ES 3.00 text that holds both stages, under `#ifdef VERTEX` and `#ifdef FRAGMENT`.
/// content/shaders/include/common.glsl comes before it and lists the built-in inputs; `varying`
/// declares what passes between the stages. Each of a material's keywords is defined as a macro.
///
///     #include "include/lighting"      another file below shaders/
///     #pragma queue Transparent 10     Opaque, Cutout or Transparent, and an optional offset
///     #pragma blend SrcAlpha One       two `BlendFactor`s, then optionally two for alpha
///     #pragma ztest Always             a `DepthTest`
///     #pragma zwrite Off
///     #pragma cull Off                 a `Cull`
///     #pragma default _Color 1 1 1 1   one number or four; without it a uniform is zero
///     #pragma instanced _Color         declares vec4s, for both stages, that may differ from
///                                      instance to instance within one draw call; four at most
///     #pragma optional _MainTex        defines HAS_MainTex while that texture is set
///
/// A uniform takes the property of its name; a vec4 `X_TexelSize` takes (1 / width, 1 / height,
/// width, height) of the texture X. A text that does not compile is reported once, as a failed
/// callback, and draws nothing.
class Shader {
public:
    static constexpr int kMostInstanced = 4;

    /// Throws `std::runtime_error` for a bad pragma or a missing include.
    Shader(std::string name, std::string_view text);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    /// The package's "shaders/<name>.glsl"; null if there is none. The general ones are "lit",
    /// "glass", "unlit", "unlit_transparent" and "glow"; each file lists its properties.
    static std::shared_ptr<Shader> Find(const std::string& name);
    /// The package's "<path>.glsl", for `Resources`; null if there is none.
    static std::shared_ptr<Shader> LoadResource(const std::string& path);

    const std::string& Name() const { return m_name; }
    const RenderState& State() const { return m_state; }
    int Queue() const { return m_queue; }
    const PropertyBlock& Defaults() const { return m_defaults; }

    struct Property {
        std::string name;
        PropertyId id;
    };
    const std::vector<Property>& Instanced() const { return m_instanced; }
    const std::vector<Property>& OptionalTextures() const { return m_optional; }
    /// The text with its includes expanded and its pragmas taken out.
    const std::string& Code() const { return m_code; }

private:
    friend class gpu::Device;

    void Parse(std::string_view text, int depth);
    void Include(const std::string& name, int depth);
    void ApplyPragma(const std::vector<std::string>& words);

    std::string m_name;
    std::string m_code;
    RenderState m_state;
    int m_queue = render_queue::kOpaque;
    PropertyBlock m_defaults;
    std::vector<Property> m_instanced;
    std::vector<Property> m_optional;
    mutable std::shared_ptr<gpu::ShaderPrograms> m_programs;
};

}  // namespace atlas::engine
