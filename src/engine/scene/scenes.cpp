/*
 * Holds the registered scenes, the active scene's name and at most one pending load in one shared
 * state. Load and LoadInBackground only record a request; ActivatePending later carries it out
 * through the Stage, once the load is allowed and its progress has reached kLoaded. Preload jobs
 * run on a worker, which posts progress back instead of writing it itself.
 */
#include "engine/scene/scenes.h"

#include "engine/core/async/workers.h"
#include "engine/core/redraw.h"
#include "engine/scene/stage.h"

namespace atlas::engine {
namespace {

struct State {
    std::vector<SceneDefinition> scenes;
    std::string active;
    std::shared_ptr<SceneLoad> pending;
};
Static<State> g_scenes;

const SceneDefinition& Definition(int index) {
    if (index < 0 || index >= std::ssize(g_scenes->scenes)) {
        throw std::out_of_range(fmt::format("there is no scene number {}", index));
    }
    return g_scenes->scenes[index];
}

}  // namespace

void Scenes::Register(SceneDefinition scene) {
    g_scenes->scenes.push_back(std::move(scene));
}

int Scenes::IndexOf(std::string_view name) {
    for (int i = 0; i < std::ssize(g_scenes->scenes); ++i) {
        if (g_scenes->scenes[i].name == name) return i;
    }
    throw std::out_of_range(fmt::format("there is no scene {}", name));
}

std::string Scenes::ActiveName() {
    return g_scenes->active;
}

void Scenes::Load(int index) {
    // Called for its check alone: an unknown number throws here, before it can replace a pending
    // load.
    Definition(index);
    g_scenes->pending = std::make_shared<SceneLoad>();
    g_scenes->pending->m_index = index;
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(int index) {
    Load(index);
    auto load = g_scenes->pending;
    const auto jobs = Definition(index).preload;
    if (jobs.empty()) return load;

    load->m_progress = 0;
    Workers::Run([load, jobs] {
        for (std::size_t done = 1; done <= jobs.size() && !Workers::Stopping(); ++done) {
            // What fails here fails again, and is reported, when the scene is built.
            try {
                jobs[done - 1]();
            } catch (const std::exception& e) {
                LogError("Preloading failed: {}", e.what());
            }
            const float share = static_cast<float>(done) / jobs.size();
            // With four jobs, the second gives 0.9 * 0.5 = 0.45. A failed job counts too, and the
            // last share is exactly 1, so the progress reaches kLoaded.
            Workers::Post([load, share] { load->m_progress = SceneLoad::kLoaded * share; });
        }
    });
    return load;
}

bool Scenes::ActivationDue() {
    const auto& load = g_scenes->pending;
    return load && load->m_allowed && load->m_progress >= SceneLoad::kLoaded;
}

void Scenes::ActivatePending() {
    if (!ActivationDue()) return;
    const auto load = g_scenes->pending;
    // Cleared before any callback runs, so a Load made during the change stays pending for a later
    // frame.
    g_scenes->pending.reset();
    Redraw::Request();

    const SceneDefinition scene = Definition(load->m_index);
    detail::Stage& stage = detail::Stage::Get();
    stage.UnloadScene();
    // Set after the unloading, so destroy callbacks still read the old name and build reads the
    // new one.
    g_scenes->active = scene.name;
    SceneObject& holder = SceneObject::CreateDormant(scene.name);
    scene.build(holder);
    stage.Present(holder);
    load->m_progress = 1;
}

}  // namespace atlas::engine
