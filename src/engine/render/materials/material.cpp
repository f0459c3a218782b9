/*
 * Holds what one material sets on top of a shared shader: values and render state set here win,
 * and whatever is unset is looked up in the shader at each read. The setters of both go through
 * Redraw, so a change asks for a new frame. One process-wide atomic counter hands out the serials.
 */
#include "engine/render/materials/material.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace atlas::engine {
namespace {

std::atomic<std::uint64_t> g_lastSerial;

}  // namespace

Material::Material(std::shared_ptr<Shader> shader) : m_serial(++g_lastSerial) {
    SetShader(std::move(shader));
    m_name = m_shader->Name();
}

std::shared_ptr<Material> Material::Create(const std::string& shader_name) {
    auto shader = Shader::Find(shader_name);
    if (!shader) throw std::runtime_error("the package has no shader \"" + shader_name + "\"");
    return std::make_shared<Material>(std::move(shader));
}

std::shared_ptr<Material> Material::Create(const std::string& shader_name, Color color) {
    auto material = Create(shader_name);
    material->SetMainColor(color);
    return material;
}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(*this);
    // The copy took the serial over with the other fields, and no two materials may share one.
    copy->m_serial = ++g_lastSerial;
    return copy;
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    if (!shader) throw std::invalid_argument("a material needs a shader");
    m_shader = std::move(shader);
    Redraw::Request();
}

void Material::SetFloat(PropertyId id, float value) {
    Redraw::Changing(m_values).Set(id, value);
    if (id == "_SrcBlend") OwnState().blend.source = static_cast<BlendFactor>(value);
    if (id == "_DstBlend") OwnState().blend.target = static_cast<BlendFactor>(value);
    if (id == "_ZWrite") OwnState().depth_write = value != 0;
}

const PropertyBlock::Value* Material::Find(PropertyId id) const {
    // A value of the wrong kind still hides the default, and the typed getters then read zero.
    const PropertyBlock::Value* value = m_values.Find(id);
    return value ? value : m_shader->Defaults().Find(id);
}

void Material::SetKeyword(const std::string& keyword, bool on) {
    Redraw::Request();
    // Erasing first keeps the list sorted and free of duplicates, so equal sets give equal lists.
    std::erase(m_keywords, keyword);
    if (on) m_keywords.insert(std::ranges::lower_bound(m_keywords, keyword), keyword);
}

RenderState& Material::OwnState() {
    Redraw::Request();
    // Starts from the shader's state, so setting just the blend keeps its depth test and culling.
    if (!m_state) m_state = m_shader->State();
    return *m_state;
}

}  // namespace atlas::engine
