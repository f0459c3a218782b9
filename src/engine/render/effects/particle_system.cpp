/*
 * Simulates particles on the CPU and turns them into one mesh of quads that face the camera.
 * LateUpdate moves and retires the particles, then has Emit add those that the rate has earned.
 * Positions and velocities stay in the simulation space, and both the bounds and the mesh take
 * them to the world through SpaceToWorld.
 */
#include "engine/render/effects/particle_system.h"

#include "engine/core/clock.h"
#include "engine/core/redraw.h"
#include "engine/render/camera.h"
#include "engine/render/meshes/refill.h"

namespace atlas::engine {

void ParticleSystem::Awake() {
    m_playing = m_playing || settings.play_on_awake;
    if (!SharedMaterial()) SetSharedMaterial(Material::Create("particle"));
}

void ParticleSystem::Play() {
    for (const auto& system : Object().GetComponentsInChildren<ParticleSystem>()) {
        system->m_playing = true;
    }
}

void ParticleSystem::Emit(int count) {
    if (count > 0) Redraw::Request();
    const Ref<SceneObject> space = Space();
    // Emission is worked out in the world and then taken into the simulation space; without a
    // space object the two are the same.
    const Mat4 to_space = space ? space->WorldToLocal() : Mat4(1);
    std::uniform_real_distribution<float> fraction;
    for (; count > 0 && std::ssize(m_particles) < settings.max_particles; --count) {
        const Quat around = AngleAxis(360 * fraction(m_chance), kForward);
        // The square root spreads directions evenly over the cone's cross-section; a plain
        // fraction would crowd them round the axis. With a spread of 20 degrees, a fraction of
        // 0.25 tilts by 10.
        const Quat aside = AngleAxis(settings.spread * std::sqrt(fraction(m_chance)), kUp);
        const Vec3 velocity =
            Object().Rotation() * around * aside * kForward * settings.start_speed;
        m_particles.push_back({.position = TransformPoint(to_space, Object().Position()),
                               .velocity = TransformVector(to_space, velocity),
                               .start_lifetime = settings.start_lifetime,
                               .remaining_lifetime = settings.start_lifetime});
    }
}

void ParticleSystem::LateUpdate() {
    const float step = Clock::Delta();
    for (Particle& particle : m_particles) {
        particle.position += particle.velocity * step;
        particle.remaining_lifetime -= step;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.remaining_lifetime <= 0; });
    if (!m_particles.empty() || m_playing) Redraw::Request();
    if (!m_playing) return;
    // Carries fractions from frame to frame: a rate of 10 and a step of 0.25 s make 2.5, so two
    // are emitted and 0.5 waits.
    m_due += settings.rate * step;
    const int whole = static_cast<int>(m_due);
    m_due -= whole;
    // Comes after the move, so that new particles start at the emitter and lose none of their
    // lifetime in this frame.
    Emit(whole);
}

Ref<SceneObject> ParticleSystem::Space() const {
    if (settings.space == SimulationSpace::Local) return Object();
    return settings.space == SimulationSpace::Custom ? settings.custom_space : nullptr;
}

Mat4 ParticleSystem::SpaceToWorld() const {
    const Ref<SceneObject> space = Space();
    return space ? space->LocalToWorld() : Mat4(1);
}

Bounds ParticleSystem::WorldBounds() const {
    const Mat4 to_world = SpaceToWorld();
    Bounds bounds;
    for (const Particle& particle : m_particles) {
        const Vec3 centre = TransformPoint(to_world, particle.position);
        bounds.Enclose(Bounds{centre - settings.size, centre + settings.size});
    }
    return bounds;
}

Renderer::Geometry ParticleSystem::GeometryFor(const Camera& camera) {
    if (m_particles.empty()) return {};
    const Mat4 to_world = SpaceToWorld();
    const Quat facing = camera.Object().Rotation();
    const MeshData& quad = Mesh::Quad()->Data();
    MeshData data;
    for (const Particle& particle : m_particles) {
        const Vec3 centre = TransformPoint(to_world, particle.position);
        for (std::uint32_t index : quad.indices) {
            // The corners must be appended after the indices, since the number of positions so far
            // is this quad's first vertex.
            data.indices.push_back(data.positions.size() + index);
        }
        for (Vec3 corner : quad.positions) {
            data.positions.push_back(centre + facing * corner * settings.size);
        }
        data.uvs.insert(data.uvs.end(), quad.uvs.begin(), quad.uvs.end());
    }
    data.colors.assign(data.positions.size(), settings.color);
    return {Refill(m_mesh, std::move(data))};
}

}  // namespace atlas::engine
