#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/redraw.h"
#include "engine/render/materials/shader.h"

namespace atlas::engine {

/// A shader with values for its properties. Renderers share materials through `std::shared_ptr`,
/// so a change shows on all of them; what differs between them belongs in their property blocks.
class Material {
public:
    /// Throws `std::invalid_argument` for a null shader.
    explicit Material(std::shared_ptr<Shader> shader);
    /// A new material on the shader of that name; throws `std::runtime_error` if there is none.
    static std::shared_ptr<Material> Create(const std::string& shader_name);
    static std::shared_ptr<Material> Create(const std::string& shader_name, Color color);
    std::shared_ptr<Material> Clone() const;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    const std::shared_ptr<Shader>& GetShader() const { return m_shader; }
    /// Properties and keywords stay, and so do a state and a queue that were set here.
    void SetShader(std::shared_ptr<Shader> shader);

    /// "_SrcBlend" and "_DstBlend" (`BlendFactor` numbers) and "_ZWrite" also set the state.
    void SetFloat(PropertyId id, float value);
    void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetVector(PropertyId id, Vec4 value) { Redraw::Changing(m_values).Set(id, value); }
    void SetColor(PropertyId id, Color value) { Redraw::Changing(m_values).Set(id, value); }
    void SetMatrix(PropertyId id, const Mat4& value) { Redraw::Changing(m_values).Set(id, value); }
    void SetTexture(PropertyId id, std::shared_ptr<Texture> value) {
        Redraw::Changing(m_values).Set(id, std::move(value));
    }
    void SetVectorArray(PropertyId id, std::vector<Vec4> values) {
        Redraw::Changing(m_values).Set(id, std::move(values));
    }

    /// The value set here, else the shader's default, else null.
    const PropertyBlock::Value* Find(PropertyId id) const;
    /// Those set here.
    const PropertyBlock& Values() const { return m_values; }
    float GetFloat(PropertyId id) const { return PropertyBlock::As<float>(Find(id)); }
    int GetInt(PropertyId id) const { return static_cast<int>(GetFloat(id)); }
    Vec4 GetVector(PropertyId id) const { return PropertyBlock::As<Vec4>(Find(id)); }
    Color GetColor(PropertyId id) const { return GetVector(id); }
    Mat4 GetMatrix(PropertyId id) const { return PropertyBlock::As<Mat4>(Find(id)); }
    std::shared_ptr<Texture> GetTexture(PropertyId id) const { return m_values.GetTexture(id); }

    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color color) { SetColor("_Color", color); }
    std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) {
        SetTexture("_MainTex", std::move(texture));
    }

    void SetKeyword(const std::string& keyword, bool on);
    /// Sorted.
    const std::vector<std::string>& Keywords() const { return m_keywords; }

    /// The shader's, until any part of it is set here.
    const RenderState& State() const { return m_state ? *m_state : m_shader->State(); }
    void SetState(const RenderState& state) { Redraw::Changing(m_state) = state; }
    void SetBlend(Blend blend) { OwnState().blend = blend; }
    void SetDepthWrite(bool write) { OwnState().depth_write = write; }

    int Queue() const { return m_queue < 0 ? m_shader->Queue() : m_queue; }
    /// -1 goes back to the shader's.
    void SetQueue(int queue) { Redraw::Changing(m_queue) = queue; }

    /// Rises with each material made, so that draws sort the same way in every run.
    std::uint64_t Serial() const { return m_serial; }

private:
    RenderState& OwnState();

    std::string m_name;
    std::shared_ptr<Shader> m_shader;
    PropertyBlock m_values;
    std::vector<std::string> m_keywords;
    std::optional<RenderState> m_state;
    int m_queue = -1;
    std::uint64_t m_serial;
};

}  // namespace atlas::engine
