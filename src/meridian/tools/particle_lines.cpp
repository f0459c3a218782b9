/*
 * Guides particles along paths of scene nodes, or towards a target, by rewriting them on each
 * Update. The first component chooses a velocity by the particle's age. The next two share
 * LocalPath and Steer and keep progress in the particle's custom data, so they need no list of
 * particles. These three fix their paths in Start, so nodes that move afterwards change nothing.
 * The last component shifts positions directly.
 */
#include "meridian/tools/particle_lines.h"

#include "engine/core/clock.h"

namespace atlas {
namespace {

// The origin takes index 0, so the nodes count from 1 and 0 is free to mean that none has been
// chosen.
std::vector<engine::Vec3> LocalPath(const engine::SceneObject& origin, const NodeList& nodes) {
    std::vector<engine::Vec3> path{engine::Vec3()};
    for (const engine::Ref<engine::SceneObject>& node : nodes)
        path.push_back(origin.ToLocal(node->Position()));
    return path;
}

/// Steers a particle that heads for `node` of the path, or for none yet if that is 0. Returns the
/// node that it heads for now; the path's size once it has passed the last.
int Steer(engine::Particle& particle, int node, const std::vector<engine::Vec3>& path) {
    const int count = static_cast<int>(path.size());
    // A particle past the last node keeps its velocity.
    if (node < 0 || node >= count) return node;
    // Moving along +x at x = 2.5 with the node at x = 2, the product is negative, so the node is
    // behind. A particle at rest gives 0 and has not passed.
    const bool passed = glm::dot(particle.velocity, path[node] - particle.position) < 0;
    if (node == 0 || passed) {
        // Has to return before path[node] is read below, since there is no such node.
        if (++node == count) return node;
    } else if (node == 1) {
        // Node 1 was aimed at when the particle left 0 and is not aimed at again; later nodes are,
        // on every call.
        return node;
    }
    particle.velocity =
        engine::Normalized(path[node] - particle.position) * glm::length(particle.velocity);
    return node;
}

}  // namespace

// A count above the number of stretches throws, through at(). Lengths 2, 3, 4 give 5 for a count
// of 2.
float particleLine::GetAddedMagnitude(int count) const {
    float length = 0;
    for (int i = 0; i < count; ++i) length += glm::length(directions.at(i));
    return length;
}

void particleLine::Start() {
    particles = GetComponent<engine::ParticleSystem>();
    particles->settings.start_lifetime = static_cast<float>(nodes.size());
    if (nodes.empty()) engine::LogError("请添加至少1个node");
    engine::Vec3 from = Object().Position();
    for (const engine::Ref<engine::SceneObject>& node : nodes) {
        // The whole stretch, used as a velocity, covers it in one second.
        directions.push_back(node->Position() - from);
        from = node->Position();
    }
}

void particleLine::Update() {
    for (engine::Particle& particle : particles->Particles()) {
        const int age = static_cast<int>(particle.start_lifetime - particle.remaining_lifetime);
        // Keeps both the sum and directions[j] below within range.
        if (age >= std::ssize(directions)) continue;
        const float covered = GetAddedMagnitude(age);
        // The last assignment wins. With lengths 2, 3, 4 and age 2, covered is 5, which exceeds 0
        // and 2 but not 5, so directions[2] stays. At age 0 nothing is assigned and the particle
        // keeps the velocity it was emitted with.
        for (int j = 1; covered > GetAddedMagnitude(j - 1); ++j) particle.velocity = directions[j];
    }
}

void particleLine1::Start() {
    ps = GetComponent<engine::ParticleSystem>();
    ps->settings.space = engine::SimulationSpace::Local;
    nodes = LocalPath(Object(), nodesTrans);
}

void particleLine1::Update() {
    for (engine::Particle& particle : ps->Particles()) {
        const int node = Steer(particle, static_cast<int>(particle.custom.x), nodes);
        // The path's size is not stored, so a particle past the end keeps its last node and is
        // tested again next time.
        if (node < std::ssize(nodes)) particle.custom = engine::Vec4(node, 0, 0, 0);
    }
}

std::vector<engine::Vec3> particleLine2::SetupNode(const NodeList& path) const {
    return LocalPath(Object(), path);
}

engine::Vec4 particleLine2::DoUpdate(engine::Particle& particle, int index, engine::Vec4 customdata,
                                     const std::vector<engine::Vec3>& nodes) {
    return engine::Vec4(Steer(particle, static_cast<int>(customdata.x), nodes), index, 0, 0);
}

void particleLine2::Start() {
    ps = GetComponent<engine::ParticleSystem>();
    ps->settings.space = engine::SimulationSpace::Local;
    for (const NodeList* path : {&nodesTrans, &nodesTrans2, &nodesTrans3, &nodesTrans4}) {
        // Empty lists get no number: if only the first and third are filled, the third is path 1.
        if (!path->empty()) nodesarr.push_back(SetupNode(*path));
    }
}

void particleLine2::Update() {
    // Also keeps pathCount() from being a zero divisor below.
    if (nodesarr.empty()) return;
    for (engine::Particle& particle : ps->Particles()) {
        // Steer moves a particle off 0 on its first call, so 0 in x marks a new one. It takes the
        // next path in turn, with three paths 0, 1, 2, 0; older ones keep the path in y.
        const int path = particle.custom.x != 0
                             ? static_cast<int>(particle.custom.y)
                             : std::exchange(particlesIndex, (particlesIndex + 1) % pathCount());
        particle.custom = DoUpdate(particle, path, particle.custom, nodesarr.at(path));
    }
}

void ParticleMove::Play() {
    if (!par->IsPlaying()) par->Play();
}

void ParticleMove::Play(engine::SceneObject& new_target) {
    SetTarget(new_target);
    Play();
}

void ParticleMove::SetTarget(engine::SceneObject& new_target) {
    target = new_target;
    par->settings.space = engine::SimulationSpace::Custom;
    par->settings.custom_space = target;
}

void ParticleMove::Awake() {
    par = GetComponent<engine::ParticleSystem>();
    if (!target) return;
    pos = Object().ToLocal(target->Position());
    targetDir = target->Position() - Object().Position();
    total = glm::length(targetDir);
}

void ParticleMove::Update() {
    // `total` is a divisor below, so 0 has to stop here.
    if (!target || !par || !par->IsPlaying() || total == 0) return;
    for (engine::Particle& particle : par->Particles()) {
        const engine::Vec3 to_target = target->Position() - particle.position;
        if (glm::dot(to_target, targetDir) < 0) continue;
        // The pull is 0 at the target and reaches `speed` at a distance of `total`; halfway it is
        // 0.71 of `speed`.
        const float pull = speed * std::sin(engine::kPi / 2 * glm::length(to_target) / total);
        // With a pull of 0.1 and a delta of 0.02, the step is 0.0004 of the way.
        particle.position = engine::Lerp(particle.position, pos, pull * engine::Clock::Delta() / 5);
    }
}

}  // namespace atlas
