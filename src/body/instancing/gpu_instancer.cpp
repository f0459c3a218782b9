/*
 * Keeps the per-instance data for drawing many copies of a mesh in one call. The base class hands
 * out slots and queues the draw; the variants differ in where colour and position live: in a
 * colour array, in one shared colour, or in separate position and colour arrays beside
 * rotation-only matrices. The order is the same for all: register, commit, then draw each frame.
 * GPUinstance at the end runs through that order with a row of copies.
 */
#include "body/instancing/gpu_instancer.h"

#include <stdexcept>

#include "engine/render/frame.h"
#include "engine/render/renderer.h"

namespace atlas {
namespace {

// Half the edge of the cube: it runs from -50 to 50 on each axis.
constexpr float kIndirectReach = 50;

engine::Mat4 Placed(engine::Vec3 position, engine::Quat rotation) {
    return engine::Compose(position, rotation, engine::Vec3(1));
}

}  // namespace

// A negative count becomes 0. The matrices are sized from instanceCount, which therefore has to
// stay declared before them.
Instancer::Instancer(int count, std::shared_ptr<engine::Mesh> mesh,
                     std::shared_ptr<engine::Material> material)
    : instanceCount(std::max(count, 0)),
      instanceMesh(std::move(mesh)),
      instanceMaterial(std::move(material)),
      materix4X4(instanceCount, engine::Compose({}, {}, engine::Vec3(0))) {}

int Instancer::TakeSlot(const engine::Mat4& matrix) {
    // Checked before anything is written, so a failed call changes nothing. With a count of 2 the
    // calls return 0 and 1, and the third throws.
    if (instanceRegistered == instanceCount) {
        throw std::out_of_range(fmt::format("all {} instances are registered", instanceCount));
    }
    materix4X4.at(instanceRegistered) = matrix;
    return instanceRegistered++;
}

void Instancer::DoDraw() const {
    // The empty check covers both a count of 0 and an indirect instancer after Release, which
    // stays committed.
    if (!commited || materix4X4.empty() || !instanceMesh || !instanceMaterial) return;
    engine::QueueDraw({.mesh = instanceMesh,
                       .material = instanceMaterial,
                       .models = materix4X4,
                       .block = propertyBlock,
                       .slot = 0,
                       .bounds = bounds});
}

GPUinstancer::GPUinstancer(int count, std::shared_ptr<engine::Mesh> mesh,
                           std::shared_ptr<engine::Material> material)
    : Instancer(count, std::move(mesh), std::move(material)), colors(instanceCount) {}

int GPUinstancer::Regist(engine::Vec3 position, engine::Quat rotation, engine::Color color) {
    return Regist(Placed(position, rotation), color);
}

int GPUinstancer::Regist(const engine::Mat4& matrix, engine::Color color) {
    const int slot = TakeSlot(matrix);
    // Only stored here; the property block learns of it in CommitBuffers.
    colors[slot] = color;
    return slot;
}

void GPUinstancer::CommitBuffers() {
    propertyBlock.SetVectorArray("_Color", colors);
    commited = true;
}

int GPUinstancerMatBlock::Regist(engine::Vec3 position, engine::Quat rotation,
                                 engine::Color color) {
    return Regist(Placed(position, rotation), color);
}

int GPUinstancerMatBlock::Regist(const engine::Mat4& matrix, engine::Color color) {
    const int slot = TakeSlot(matrix);
    // Sets one value for the whole block, so each call replaces the colour of the instances before
    // it too.
    propertyBlock.SetColor("_Color", color);
    return slot;
}

GPUinstancerIndirect::GPUinstancerIndirect(int count, std::shared_ptr<engine::Mesh> mesh,
                                           std::shared_ptr<engine::Material> material)
    : Instancer(count, std::move(mesh), std::move(material)),
      positionBuffer(instanceCount),
      colorBuffer(instanceCount) {
    // The matrices all sit at the origin and say nothing of where the instances really are, so the
    // bounds must be given outright.
    bounds = engine::Bounds{engine::Vec3(-kIndirectReach), engine::Vec3(kIndirectReach)};
}

int GPUinstancerIndirect::Regist(engine::Vec3 position, engine::Quat rotation,
                                 engine::Color color) {
    // Comes before TakeSlot, so that a late call does not use up a slot.
    RequireCommitted(false);
    // The matrix gets the rotation alone; the position goes into its own array, so UpdatePos can
    // move an instance without touching the matrix.
    const int slot = TakeSlot(Placed({}, rotation));
    positionBuffer[slot] = engine::Vec4(position, 1);
    colorBuffer[slot] = color;
    return slot;
}

void GPUinstancerIndirect::CommitBuffers() {
    RequireCommitted(false);
    propertyBlock.SetVectorArray("positionBuffer", positionBuffer);
    propertyBlock.SetVectorArray("colorBuffer", colorBuffer);
    // The first slot begins at index 0, so its end is also its index count; without a mesh it is
    // 0. The last three arguments keep their initial zeros.
    args[0] = instanceMesh ? instanceMesh->Data().SlotEnd(0) : 0;
    args[1] = instanceCount;
    commited = true;
}

void GPUinstancerIndirect::UpdatePos(int instanceid, engine::Vec3 position) {
    RequireCommitted(true);
    // The checked access throws before the block is touched. A negative id turns into a huge index
    // and throws as well.
    positionBuffer.at(instanceid) = engine::Vec4(position, 1);
    // The whole array is set again for a single change, so the cost of each call grows with the
    // number of instances.
    propertyBlock.SetVectorArray("positionBuffer", positionBuffer);
}

void GPUinstancerIndirect::UpdateColor(int instanceid, engine::Color color) {
    RequireCommitted(true);
    colorBuffer.at(instanceid) = color;
    propertyBlock.SetVectorArray("colorBuffer", colorBuffer);
}

// Leaves the committed flag alone: after a commit, DoDraw stops at the empty matrices, Regist
// still throws std::logic_error, and the updates throw std::out_of_range because their arrays are
// empty.
void GPUinstancerIndirect::Release() {
    positionBuffer = colorBuffer = std::vector<engine::Vec4>();
    materix4X4 = std::vector<engine::Mat4>();
    propertyBlock.Clear();
}

void GPUinstancerIndirect::RequireCommitted(bool wanted) const {
    if (commited == wanted) return;
    throw std::logic_error(commited ? "the instancer is committed already"
                                    : "the instancer is not committed yet");
}

void GPUinstance::Update() {
    // Built on the first update and again after a disabling has reset it; changes to the count or
    // the material take effect only then.
    if (!m_instancer) UpdateBuffers();
    m_instancer->DoDraw();
}

void GPUinstance::UpdateBuffers() {
    // Also keeps the division below from having a zero divisor.
    instanceCount = std::max(instanceCount, 1);
    m_instancer.emplace(instanceCount, GetComponent<engine::MeshRenderer>()->GetMesh(),
                        instanceMaterial);
    for (int i = 0; i < instanceCount; ++i) {
        // Green climbs along the row while the other channels stay at 1. With 100 instances it is
        // 0 at i = 0, 1 at i = 5 and 19.8 at i = 99, far above the usual range.
        m_instancer->Regist(engine::Vec3(i, 0, 0), {}, {1, 20.0f * i / instanceCount, 1, 1});
    }
    m_instancer->CommitBuffers();
}

}  // namespace atlas
