#include "meridian/tools/particle_lines.h"

#include "engine/core/clock.h"

namespace atlas {
namespace {

std::vector<Vec3> LocalPath(const SceneObject& origin, const NodeList& nodes) {
    std::vector<Vec3> path{Vec3()};
    for (const Ref<SceneObject>& node : nodes) path.push_back(origin.ToLocal(node->Position()));
    return path;
}

/// Steers a particle that heads for `node` of the path, or for none yet if that is 0. Returns the
/// node that it heads for now; the path's size once it has passed the last.
int Steer(Particle& particle, int node, const std::vector<Vec3>& path) {
    const int count = static_cast<int>(path.size());
    if (node < 0 || node >= count) return node;
    const bool passed = glm::dot(particle.velocity, path[node] - particle.position) < 0;
    if (node == 0 || passed) {
        if (++node == count) return node;
    } else if (node == 1) {
        return node;
    }
    particle.velocity = Normalized(path[node] - particle.position) * glm::length(particle.velocity);
    return node;
}

}  // namespace

float particleLine::GetAddedMagnitude(int count) const {
    float length = 0;
    for (int i = 0; i < count; ++i) length += glm::length(directions.at(i));
    return length;
}

void particleLine::Start() {
    particles = GetComponent<ParticleSystem>();
    particles->settings.start_lifetime = static_cast<float>(nodes.size());
    if (nodes.empty()) LogError("请添加至少1个node");
    Vec3 from = Object().Position();
    for (const Ref<SceneObject>& node : nodes) {
        directions.push_back(node->Position() - from);
        from = node->Position();
    }
}

void particleLine::Update() {
    for (Particle& particle : particles->Particles()) {
        const int age = static_cast<int>(particle.start_lifetime - particle.remaining_lifetime);
        if (age >= std::ssize(directions)) continue;
        const float covered = GetAddedMagnitude(age);
        for (int j = 1; covered > GetAddedMagnitude(j - 1); ++j) particle.velocity = directions[j];
    }
}

void particleLine1::Start() {
    ps = GetComponent<ParticleSystem>();
    ps->settings.space = SimulationSpace::Local;
    nodes = LocalPath(Object(), nodesTrans);
}

void particleLine1::Update() {
    for (Particle& particle : ps->Particles()) {
        const int node = Steer(particle, static_cast<int>(particle.custom.x), nodes);
        if (node < std::ssize(nodes)) particle.custom = Vec4(node, 0, 0, 0);
    }
}

std::vector<Vec3> particleLine2::SetupNode(const NodeList& path) const {
    return LocalPath(Object(), path);
}

Vec4 particleLine2::DoUpdate(Particle& particle, int index, Vec4 customdata,
                             const std::vector<Vec3>& nodes) {
    return Vec4(Steer(particle, static_cast<int>(customdata.x), nodes), index, 0, 0);
}

void particleLine2::Start() {
    ps = GetComponent<ParticleSystem>();
    ps->settings.space = SimulationSpace::Local;
    for (const NodeList* path : {&nodesTrans, &nodesTrans2, &nodesTrans3, &nodesTrans4}) {
        if (!path->empty()) nodesarr.push_back(SetupNode(*path));
    }
}

void particleLine2::Update() {
    if (nodesarr.empty()) return;
    for (Particle& particle : ps->Particles()) {
        const int path = particle.custom.x != 0
                             ? static_cast<int>(particle.custom.y)
                             : std::exchange(particlesIndex, (particlesIndex + 1) % pathCount());
        particle.custom = DoUpdate(particle, path, particle.custom, nodesarr.at(path));
    }
}

void ParticleMove::Play() {
    if (!par->IsPlaying()) par->Play();
}

void ParticleMove::Play(SceneObject& new_target) {
    SetTarget(new_target);
    Play();
}

void ParticleMove::SetTarget(SceneObject& new_target) {
    target = new_target;
    par->settings.space = SimulationSpace::Custom;
    par->settings.custom_space = target;
}

void ParticleMove::Awake() {
    par = GetComponent<ParticleSystem>();
    if (!target) return;
    pos = Object().ToLocal(target->Position());
    targetDir = target->Position() - Object().Position();
    total = glm::length(targetDir);
}

void ParticleMove::Update() {
    if (!target || !par || !par->IsPlaying() || total == 0) return;
    for (Particle& particle : par->Particles()) {
        const Vec3 to_target = target->Position() - particle.position;
        if (glm::dot(to_target, targetDir) < 0) continue;
        const float pull = speed * std::sin(kPi / 2 * glm::length(to_target) / total);
        particle.position = Lerp(particle.position, pos, pull * Clock::Delta() / 5);
    }
}

}  // namespace atlas
