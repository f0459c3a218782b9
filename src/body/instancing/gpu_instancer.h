#pragma once

#include <array>
#include <vector>

#include "engine/render/materials/material.h"
#include "engine/render/meshes/mesh.h"
#include "engine/scene/scene_object.h"

namespace atlas {

/// Draws a fixed number of copies of a mesh's first slot in one call. An instancer is filled,
/// committed once and then drawn every frame; one of no instances draws nothing. Registrations take
/// the slots from 0 up, and one too many throws `std::out_of_range` and stores nothing.
class Instancer {
public:
    /// Queues this frame's draw, once committed.
    void DoDraw() const;

protected:
    Instancer(int count, std::shared_ptr<engine::Mesh> mesh,
              std::shared_ptr<engine::Material> material);

    int TakeSlot(const engine::Mat4& matrix);

    int instanceCount;
    int instanceRegistered = 0;
    std::shared_ptr<engine::Mesh> instanceMesh;
    std::shared_ptr<engine::Material> instanceMaterial;
    engine::PropertyBlock propertyBlock;
    /// A slot that nobody has taken is scaled to nothing.
    std::vector<engine::Mat4> materix4X4;
    /// In the world; needed only when the matrices do not place the instances.
    std::optional<engine::Bounds> bounds;
    bool commited = false;
};

/// A colour for each instance, as the material's instanced "_Color". What is registered after the
/// commit shows, but not in its colour.
class GPUinstancer : public Instancer {
public:
    GPUinstancer(int count, std::shared_ptr<engine::Mesh> mesh,
                 std::shared_ptr<engine::Material> material);

    int Regist(engine::Vec3 position, engine::Quat rotation, engine::Color color);
    int Regist(const engine::Mat4& matrix, engine::Color color);
    void CommitBuffers();

private:
    std::vector<engine::Vec4> colors;
};

/// All instances have the colour of the last registration.
class GPUinstancerMatBlock : public Instancer {
public:
    GPUinstancerMatBlock(int count, std::shared_ptr<engine::Mesh> mesh,
                         std::shared_ptr<engine::Material> material)
        : Instancer(count, std::move(mesh), std::move(material)) {}

    int Regist(engine::Vec3 position, engine::Quat rotation, engine::Color color);
    int Regist(const engine::Mat4& matrix, engine::Color color);
    void CommitBuffers() { commited = true; }
};

/// For a material like `kShader`, which reads the instanced "positionBuffer" and "colorBuffer" and
/// takes only the rotation from the matrix. It is drawn while any of the 100-unit cube about the
/// origin is in view. Registering or committing after the commit, and updating before it, throw
/// `std::logic_error`; an index without an instance throws `std::out_of_range`.
class GPUinstancerIndirect : public Instancer {
public:
    static constexpr char kShader[] = "instanced_indirect";

    GPUinstancerIndirect(int count, std::shared_ptr<engine::Mesh> mesh,
                         std::shared_ptr<engine::Material> material);

    int Regist(engine::Vec3 position, engine::Quat rotation, engine::Color color);
    void CommitBuffers();
    void UpdatePos(int instanceid, engine::Vec3 position);
    void UpdateColor(int instanceid, engine::Color color);
    /// Frees the instances; it draws nothing from then on.
    void Release();

    /// As committed: index count, instance count, start index, base vertex, start instance.
    const std::array<std::uint32_t, 5>& Args() const { return args; }

private:
    void RequireCommitted(bool wanted) const;

    std::vector<engine::Vec4> positionBuffer, colorBuffer;
    std::array<std::uint32_t, 5> args{};
};

/// Shows indirect drawing: a row of copies of its object's mesh along +X, one unit apart. Being
/// disabled releases them.
class GPUinstance : public engine::Component {
public:
    /// At least one is drawn.
    int instanceCount = 100;
    std::shared_ptr<engine::Material> instanceMaterial =
        engine::Material::Create(GPUinstancerIndirect::kShader);

private:
    void Update() override;
    void OnDisable() override { m_instancer.reset(); }
    void UpdateBuffers();

    std::optional<GPUinstancerIndirect> m_instancer;
};

}  // namespace atlas
