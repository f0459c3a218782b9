#pragma once

#include <array>

#include "engine/render/effects/particle_system.h"

/// Each of these steers the particles of the system on its own object.
namespace atlas {

using NodeList = std::vector<engine::Ref<engine::SceneObject>>;

/// From its second second on, a particle covers one stretch between two nodes each second. It
/// lives for as many seconds as there are nodes.
class particleLine : public engine::Component {
public:
    NodeList nodes;

    /// The length of the first `count` stretches, the first of which begins at this object.
    float GetAddedMagnitude(int count) const;

private:
    void Start() override;
    void Update() override;

    std::vector<engine::Vec3> directions;
    engine::Ref<engine::ParticleSystem> particles;
};

/// A particle keeps its speed and heads for one node after another, and past the last flies on.
/// Its custom data holds that node in x, and its path in y.
class particleLine1 : public engine::Component {
public:
    NodeList nodesTrans;

private:
    void Start() override;
    void Update() override;

    std::vector<engine::Vec3> nodes;
    engine::Ref<engine::ParticleSystem> ps;
};

/// The same over up to four paths, to which new particles are dealt in turn.
class particleLine2 : public engine::Component {
public:
    NodeList nodesTrans, nodesTrans2, nodesTrans3, nodesTrans4;

    int pathCount() const { return static_cast<int>(nodesarr.size()); }
    /// The origin and then the nodes, in this object's space.
    std::vector<engine::Vec3> SetupNode(const NodeList& path) const;
    /// Steers a particle along path `index`, and returns its new custom data.
    static engine::Vec4 DoUpdate(engine::Particle& particle, int index, engine::Vec4 customdata,
                                 const std::vector<engine::Vec3>& nodes);

private:
    void Start() override;
    void Update() override;

    std::vector<std::vector<engine::Vec3>> nodesarr;
    engine::Ref<engine::ParticleSystem> ps;
    /// The path that the next new particle gets.
    int particlesIndex = 0;
};

/// Pulls the particles that have not passed the target towards it, the harder the further off they
/// are. The target's place is taken once, when the component wakes.
class ParticleMove : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;
    float speed = 0.1f;

    void Play();
    void Play(engine::SceneObject& new_target);
    /// Also makes the target the particles' simulation space.
    void SetTarget(engine::SceneObject& new_target);

private:
    void Awake() override;
    void Update() override;

    engine::Ref<engine::ParticleSystem> par;
    /// The target in this object's space; its distance, and the way to it in the world.
    engine::Vec3 pos;
    float total = 0;
    engine::Vec3 targetDir;
};

}  // namespace atlas
