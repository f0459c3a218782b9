#include "body/instancing/gpu_instancer.h"

#include <stdexcept>

#include "engine/render/frame.h"
#include "engine/render/renderer.h"

namespace atlas {
namespace {

constexpr float kIndirectReach = 50;

Mat4 Placed(Vec3 position, Quat rotation) {
    return Compose(position, rotation, Vec3(1));
}

}  // namespace

Instancer::Instancer(int count, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : instanceCount(std::max(count, 0)),
      instanceMesh(std::move(mesh)),
      instanceMaterial(std::move(material)),
      materix4X4(instanceCount, Compose({}, {}, Vec3(0))) {}

int Instancer::TakeSlot(const Mat4& matrix) {
    if (instanceRegistered == instanceCount) {
        throw std::out_of_range(fmt::format("all {} instances are registered", instanceCount));
    }
    materix4X4.at(instanceRegistered) = matrix;
    return instanceRegistered++;
}

void Instancer::DoDraw() const {
    if (!commited || materix4X4.empty() || !instanceMesh || !instanceMaterial) return;
    QueueDraw({.mesh = instanceMesh,
               .material = instanceMaterial,
               .models = materix4X4,
               .block = propertyBlock,
               .slot = 0,
               .bounds = bounds});
}

GPUinstancer::GPUinstancer(int count, std::shared_ptr<Mesh> mesh,
                           std::shared_ptr<Material> material)
    : Instancer(count, std::move(mesh), std::move(material)), colors(instanceCount) {}

int GPUinstancer::Regist(Vec3 position, Quat rotation, Color color) {
    return Regist(Placed(position, rotation), color);
}

int GPUinstancer::Regist(const Mat4& matrix, Color color) {
    const int slot = TakeSlot(matrix);
    colors[slot] = color;
    return slot;
}

void GPUinstancer::CommitBuffers() {
    propertyBlock.SetVectorArray("_Color", colors);
    commited = true;
}

int GPUinstancerMatBlock::Regist(Vec3 position, Quat rotation, Color color) {
    return Regist(Placed(position, rotation), color);
}

int GPUinstancerMatBlock::Regist(const Mat4& matrix, Color color) {
    const int slot = TakeSlot(matrix);
    propertyBlock.SetColor("_Color", color);
    return slot;
}

GPUinstancerIndirect::GPUinstancerIndirect(int count, std::shared_ptr<Mesh> mesh,
                                           std::shared_ptr<Material> material)
    : Instancer(count, std::move(mesh), std::move(material)),
      positionBuffer(instanceCount),
      colorBuffer(instanceCount) {
    bounds = Bounds{Vec3(-kIndirectReach), Vec3(kIndirectReach)};
}

int GPUinstancerIndirect::Regist(Vec3 position, Quat rotation, Color color) {
    RequireCommitted(false);
    const int slot = TakeSlot(Placed({}, rotation));
    positionBuffer[slot] = Vec4(position, 1);
    colorBuffer[slot] = color;
    return slot;
}

void GPUinstancerIndirect::CommitBuffers() {
    RequireCommitted(false);
    propertyBlock.SetVectorArray("positionBuffer", positionBuffer);
    propertyBlock.SetVectorArray("colorBuffer", colorBuffer);
    args[0] = instanceMesh ? instanceMesh->Data().SlotEnd(0) : 0;
    args[1] = instanceCount;
    commited = true;
}

void GPUinstancerIndirect::UpdatePos(int instanceid, Vec3 position) {
    RequireCommitted(true);
    positionBuffer.at(instanceid) = Vec4(position, 1);
    propertyBlock.SetVectorArray("positionBuffer", positionBuffer);
}

void GPUinstancerIndirect::UpdateColor(int instanceid, Color color) {
    RequireCommitted(true);
    colorBuffer.at(instanceid) = color;
    propertyBlock.SetVectorArray("colorBuffer", colorBuffer);
}

void GPUinstancerIndirect::Release() {
    positionBuffer = colorBuffer = std::vector<Vec4>();
    materix4X4 = std::vector<Mat4>();
    propertyBlock.Clear();
}

void GPUinstancerIndirect::RequireCommitted(bool wanted) const {
    if (commited == wanted) return;
    throw std::logic_error(commited ? "the instancer is committed already"
                                    : "the instancer is not committed yet");
}

void GPUinstance::Update() {
    if (!m_instancer) UpdateBuffers();
    m_instancer->DoDraw();
}

void GPUinstance::UpdateBuffers() {
    instanceCount = std::max(instanceCount, 1);
    m_instancer.emplace(instanceCount, GetComponent<MeshRenderer>()->GetMesh(), instanceMaterial);
    for (int i = 0; i < instanceCount; ++i) {
        m_instancer->Regist(Vec3(i, 0, 0), {}, {1, 20.0f * i / instanceCount, 1, 1});
    }
    m_instancer->CommitBuffers();
}

}  // namespace atlas
