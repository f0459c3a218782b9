#include "engine/render/materials/shader.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "engine/core/text.h"
#include "engine/scene/resources.h"

namespace atlas::engine {
namespace {

// The shader's own text is depth 0, so eight files may nest below it and a ninth throws. Without a
// limit, a file that includes itself would recurse until the stack ran out.
constexpr int kDeepestInclude = 8;
constexpr std::string_view kFolder = "shaders/";

// Each in the order of its enumeration.
constexpr std::array kBlendFactors = {"Zero",
                                      "One",
                                      "DstColor",
                                      "SrcColor",
                                      "OneMinusDstColor",
                                      "SrcAlpha",
                                      "OneMinusSrcColor",
                                      "DstAlpha",
                                      "OneMinusDstAlpha",
                                      "SrcAlphaSaturate",
                                      "OneMinusSrcAlpha"};
constexpr std::array kDepthTests = {"LessEqual", "Less", "Greater", "Always"};
constexpr std::array kCulls = {"Back", "Front", "Off"};
constexpr std::array kSwitches = {"Off", "On"};
constexpr std::array kQueueNames = {"Opaque", "Cutout", "Transparent"};
// Matched to kQueueNames by index: "Transparent" is entry 2 and gives 3000.
constexpr std::array kQueues = {render_queue::kOpaque, render_queue::kCutout,
                                render_queue::kTransparent};

// The word's index becomes the result: "SrcAlpha" is at 5, which is BlendFactor::SrcAlpha, and
// "On" in kSwitches is at 1, which is true.
template <class Result, std::size_t kCount>
Result OneOf(const std::array<const char*, kCount>& names, const std::string& word) {
    const auto found = std::find(names.begin(), names.end(), word);
    if (found == names.end()) throw std::invalid_argument("unknown word " + word);
    return static_cast<Result>(found - names.begin());
}

float Number(const std::string& word) {
    if (const auto number = ParseFloat(word)) return *number;
    throw std::invalid_argument("not a number: " + word);
}

Blend BlendOf(const std::string& source, const std::string& target) {
    return {OneOf<BlendFactor>(kBlendFactors, source), OneOf<BlendFactor>(kBlendFactors, target)};
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line.substr(0, line.find("//")));
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

Path FileOf(const std::string& path) {
    return JoinInside(Folders::Current().package, path + ".glsl");
}

}  // namespace

Shader::Shader(std::string name, std::string_view text) : m_name(std::move(name)) {
    Include("include/common", 0);
    Parse(text, 0);
}

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    return Resources::Load<Shader>(std::string(kFolder) + name);
}

std::shared_ptr<Shader> Shader::LoadResource(const std::string& path) {
    const Path file = FileOf(path);
    if (!std::filesystem::is_regular_file(file)) return nullptr;
    // "shaders/lit" makes a shader named "lit"; a path outside that folder keeps its full name.
    return std::make_shared<Shader>(path.substr(path.starts_with(kFolder) ? kFolder.size() : 0),
                                    ReadFile(file));
}

void Shader::Parse(std::string_view text, int depth) {
    int number = 0;
    // The compiler's complaints then carry the file's own line numbers.
    m_code += "#line 1\n";
    for (const std::string& line : Split(text, "\n")) {
        ++number;
        const auto words = line.starts_with('#') ? Words(line) : std::vector<std::string>();
        try {
            if (words.size() == 2 && words[0] == "#include") {
                Include(ReplaceAll(words[1], "\"", ""), depth + 1);
                m_code += fmt::format("#line {}", number + 1);
            } else if (words.size() > 1 && words[0] == "#pragma") {
                // Adds no text; the newline below still stands for the line and keeps the count in
                // step.
                ApplyPragma({words.begin() + 1, words.end()});
            } else {
                m_code += line;
            }
        } catch (const std::invalid_argument& error) {
            // An error from a nested file is already a runtime_error and passes the outer handlers
            // unchanged, so the message names the innermost line.
            throw std::runtime_error(
                fmt::format("shader \"{}\", \"{}\": {}", m_name, line, error.what()));
        }
        m_code += '\n';
    }
}

void Shader::Include(const std::string& name, int depth) {
    if (depth > kDeepestInclude) throw std::invalid_argument("the includes go round in a circle");
    Parse(ReadFile(FileOf(std::string(kFolder) + name)), depth);
}

void Shader::ApplyPragma(const std::vector<std::string>& words) {
    const std::string& kind = words[0];
    const std::size_t arguments = words.size() - 1;
    if (kind == "queue" && (arguments == 1 || arguments == 2)) {
        m_queue = kQueues[OneOf<int>(kQueueNames, words[1])];
        // "Transparent 10" gives 3000 + 10 = 3010; a fraction in the offset is dropped.
        if (arguments == 2) m_queue += static_cast<int>(Number(words[2]));
    } else if (kind == "blend" && (arguments == 2 || arguments == 4)) {
        m_state.blend = BlendOf(words[1], words[2]);
        if (arguments == 4) m_state.alpha_blend = BlendOf(words[3], words[4]);
    } else if (kind == "ztest" && arguments == 1) {
        m_state.depth_test = OneOf<DepthTest>(kDepthTests, words[1]);
    } else if (kind == "zwrite" && arguments == 1) {
        m_state.depth_write = OneOf<bool>(kSwitches, words[1]);
    } else if (kind == "cull" && arguments == 1) {
        m_state.cull = OneOf<Cull>(kCulls, words[1]);
    } else if (kind == "default" && arguments == 2) {
        m_defaults.SetFloat(words[1], Number(words[2]));
    } else if (kind == "default" && arguments == 5) {
        m_defaults.SetVector(
            words[1], {Number(words[2]), Number(words[3]), Number(words[4]), Number(words[5])});
    } else if (kind == "instanced" || kind == "optional") {
        auto& list = kind == "instanced" ? m_instanced : m_optional;
        for (std::size_t i = 1; i < words.size(); ++i) list.push_back({words[i], words[i]});
        if (m_instanced.size() > kMostInstanced) throw std::invalid_argument("too many properties");
    } else {
        throw std::invalid_argument("unknown pragma, or the wrong number of words");
    }
}

}  // namespace atlas::engine
