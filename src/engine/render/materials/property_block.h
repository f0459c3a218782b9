#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/maths.h"

namespace atlas::engine {

class Texture;

/// The name of a shader property, such as "_Color", reduced to a hash.
class PropertyId {
public:
    constexpr PropertyId(std::string_view name) {
        for (char c : name) m_hash = (m_hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
    }
    constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    bool operator==(const PropertyId&) const = default;

private:
    std::uint64_t m_hash = 0xcbf29ce484222325;
};

/// Named values for a shader. A plain value: whoever is given one keeps a copy.
class PropertyBlock {
public:
    using Value = std::variant<float, Vec4, Mat4, std::shared_ptr<Texture>, std::vector<Vec4>>;
    struct Entry {
        PropertyId id;
        Value value;

        bool operator==(const Entry&) const = default;
    };

    void SetFloat(PropertyId id, float value) { Set(id, value); }
    void SetInt(PropertyId id, int value) { Set(id, static_cast<float>(value)); }
    void SetVector(PropertyId id, Vec4 value) { Set(id, value); }
    void SetColor(PropertyId id, Color value) { Set(id, value); }
    void SetMatrix(PropertyId id, const Mat4& value) { Set(id, value); }
    void SetTexture(PropertyId id, std::shared_ptr<Texture> value) { Set(id, std::move(value)); }
    /// Fills a uniform array, or gives an instanced property one element for each instance.
    void SetVectorArray(PropertyId id, std::vector<Vec4> values) { Set(id, std::move(values)); }
    void Set(PropertyId id, Value value);

    // What is absent, or of another kind, reads as zero, the identity or null.
    float GetFloat(PropertyId id) const { return As<float>(Find(id)); }
    int GetInt(PropertyId id) const { return static_cast<int>(GetFloat(id)); }
    Vec4 GetVector(PropertyId id) const { return As<Vec4>(Find(id)); }
    Color GetColor(PropertyId id) const { return GetVector(id); }
    Mat4 GetMatrix(PropertyId id) const { return As<Mat4>(Find(id)); }
    std::shared_ptr<Texture> GetTexture(PropertyId id) const {
        return As<std::shared_ptr<Texture>>(Find(id));
    }

    const Value* Find(PropertyId id) const;
    bool Has(PropertyId id) const { return Find(id) != nullptr; }
    const std::vector<Entry>& Entries() const { return m_entries; }
    bool Empty() const { return m_entries.empty(); }
    void Clear() { m_entries.clear(); }

    template <class T>
    static T As(const Value* value) {
        const T* held = std::get_if<T>(value);
        return held ? *held : T();
    }

private:
    std::vector<Entry> m_entries;
};

}  // namespace atlas::engine
