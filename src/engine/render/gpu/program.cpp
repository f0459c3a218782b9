/*
 * Builds a linked GL program from a shader and a variant, and lists its uniforms. Both stages
 * compile the same shader code, each behind its own defines and declarations. The constructor
 * compiles, links and then queries, in that order, since uniforms can be listed only once linking
 * has succeeded.
 */
#include "engine/render/gpu/program.h"

#include <stdexcept>

namespace atlas::engine::gpu {
namespace {

// GLSL accepts the version directive only at the very start, so this text heads every source.
constexpr std::string_view kVersion =
    "#version 300 es\nprecision highp float;\nprecision highp int;\n";
constexpr std::string_view kTexelSize = "_TexelSize";
constexpr GLsizei kLongestLog = 2048;

std::string Defines(const Shader& shader, const Variant& variant) {
    std::string text;
    for (const std::string& keyword : variant.keywords) text += "#define " + keyword + "\n";
    for (std::size_t i = 0; i < shader.OptionalTextures().size(); ++i) {
        // Bit i stands for optional texture i: a value of 5 defines the names of textures 0 and 2.
        if (variant.textures >> i & 1) {
            text += "#define HAS" + shader.OptionalTextures()[i].name + "\n";
        }
    }
    return text;
}

// Instanced properties are vertex inputs. A main() of ours round the shader's passes them on to the
// fragment stage; the linker drops those that it does not read.
std::string VertexSource(const Shader& shader, const Variant& variant) {
    std::string inputs, passing;
    for (std::size_t i = 0; i < shader.Instanced().size(); ++i) {
        const std::string& name = shader.Instanced()[i].name;
        inputs += fmt::format("layout(location = {}) in vec4 {};\nflat out vec4 v_Instanced{};\n",
                              kFirstInstanced + i, name, i);
        passing += fmt::format("v_Instanced{} = {};\n", i, name);
    }
    // The shader's own main() is renamed by the macro, which is undefined again before ours.
    // `varying` becomes `out` here and `in` in the fragment stage, so one declaration serves both.
    return fmt::format(
        "{}#define VERTEX\n#define varying out\n{}{}#define main ShaderMain\n{}\n#undef main\n"
        "void main() {{\n{}ShaderMain();\n}}\n",
        kVersion, Defines(shader, variant), inputs, shader.Code(), passing);
}

std::string FragmentSource(const Shader& shader, const Variant& variant) {
    // A silhouette needs only the shape, which the unchanged vertex stage still gives.
    if (variant.silhouette) {
        return fmt::format("{}out vec4 o_Color;\nvoid main() {{ o_Color = vec4(1.0); }}\n",
                           kVersion);
    }
    std::string inputs;
    for (std::size_t i = 0; i < shader.Instanced().size(); ++i) {
        // The macro lets shader code use one name in both stages: a first property called _Tint is
        // an input in the vertex stage and stands for v_Instanced0 here.
        inputs += fmt::format("flat in vec4 v_Instanced{0};\n#define {1} v_Instanced{0}\n", i,
                              shader.Instanced()[i].name);
    }
    return fmt::format("{}#define FRAGMENT\n#define varying in\n{}{}{}\n", kVersion,
                       Defines(shader, variant), inputs, shader.Code());
}

/// Gives the compiler's complaint, if it has one.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[kLongestLog] = "";
    if (!compiled) glGetShaderInfoLog(shader, kLongestLog, nullptr, log);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; GL keeps it while it is attached to the program.
    glDeleteShader(shader);
    return log;
}

void Link(GLuint program, const Shader& shader, const Variant& variant) {
    // A stage that fails to compile is not reported at once. Linking then fails too, and the
    // compiler's text is preferred to the linker's, which would say little about the cause.
    std::string complaint = Attach(program, GL_VERTEX_SHADER, VertexSource(shader, variant));
    complaint += Attach(program, GL_FRAGMENT_SHADER, FragmentSource(shader, variant));
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    char log[kLongestLog] = "";
    glGetProgramInfoLog(program, kLongestLog, nullptr, log);
    throw std::runtime_error(fmt::format("shader \"{}\" does not compile: {}", shader.Name(),
                                         complaint.empty() ? log : complaint));
}

std::vector<Uniform> ListUniforms(GLuint program) {
    std::vector<Uniform> uniforms;
    GLint total = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &total);
    // glUniform1i writes to the program in use, so this one must be current before units are set.
    glUseProgram(program);
    int units = 0;
    for (GLint i = 0; i < total; ++i) {
        char buffer[128] = "";
        GLint count = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, sizeof buffer, nullptr, &count, &type, buffer);
        std::string_view name = buffer;
        // GL reports an array as "name[0]". The name is cut at the bracket, but the location is
        // asked for with the full text.
        name = name.substr(0, name.find('['));
        // A uniform _MainTex_TexelSize is listed under _MainTex with the flag set, which ties it
        // to the texture it describes.
        const bool texel_size = name.ends_with(kTexelSize);
        if (texel_size) name.remove_suffix(kTexelSize.size());
        Uniform uniform{name, glGetUniformLocation(program, buffer), type, count, 0, texel_size};
        if (type == GL_SAMPLER_2D) {
            // Units count up from 0 over the 2D samplers alone. The program remembers them, so
            // setting them once is enough.
            uniform.unit = units++;
            glUniform1i(uniform.location, uniform.unit);
        }
        uniforms.push_back(uniform);
    }
    return uniforms;
}

}  // namespace

Program::Program(const Shader& shader, Variant made_for) : variant(std::move(made_for)) {
    Guarded([&] {
        Link(handle.Id(), shader, variant);
        uniforms = ListUniforms(handle.Id());
        // Set last, so that an exception from linking or listing leaves it untouched.
        linked = true;
    });
}

}  // namespace atlas::engine::gpu
