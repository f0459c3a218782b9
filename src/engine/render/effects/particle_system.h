#pragma once

#include <random>
#include <span>

#include "engine/render/renderer.h"

namespace atlas::engine {

struct Particle {
    /// Both in the system's simulation space.
    Vec3 position, velocity;
    /// In seconds.
    float start_lifetime = 0, remaining_lifetime = 0;
    /// Zero at birth; for whoever steers the particle.
    Vec4 custom;
};

/// What the particles' positions are measured in, and move along with.
enum class SimulationSpace { Local, World, Custom };

struct ParticleSettings {
    /// Particles a second, while there are fewer than `max_particles`.
    float rate = 10;
    int max_particles = 1000;
    float start_lifetime = 5;
    /// World units a second, along the object's +Z give or take `spread` degrees.
    float start_speed = 1;
    float spread = 0;
    /// In world units.
    float size = 0.1f;
    Color color = colors::kWhite;
    bool play_on_awake = true;
    SimulationSpace space = SimulationSpace::Local;
    /// For `SimulationSpace::Custom`; the world serves while it is empty.
    Ref<SceneObject> custom_space;
};

/// Emits dots from its object and flies them straight on, after the frame's updates have had the
/// chance to steer them. Without a material it takes a soft glowing one.
class ParticleSystem : public Renderer {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings initial) : settings(std::move(initial)) {}

    ParticleSettings settings;

    bool IsPlaying() const { return m_playing; }
    /// Also reaches the systems below its object.
    void Play();
    /// Adds particles at once, as far as there is room.
    void Emit(int count);

    /// Oldest first. Good until the next frame or emission.
    std::span<Particle> Particles() { return m_particles; }

    Bounds WorldBounds() const override;
    Geometry GeometryFor(const Camera& camera) override;

private:
    void Awake() override;
    void LateUpdate() override;
    /// Empty for the world.
    Ref<SceneObject> Space() const;
    Mat4 SpaceToWorld() const;

    std::vector<Particle> m_particles;
    bool m_playing = false;
    /// The part of a particle that the rate has earned so far.
    float m_due = 0;
    std::minstd_rand m_chance;
    std::shared_ptr<Mesh> m_mesh;
};

}  // namespace atlas::engine
