#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace atlas::engine {

struct SceneDefinition {
    std::string name;
    /// Makes the scene's root objects, as children of a dormant holder, and wires them. When it has
    /// returned, everything wakes, in tree order, and then everything starts.
    std::function<void(SceneObject& holder)> build;
    /// Slow loading that may happen beforehand, on a worker, when the scene loads in the
    /// background.
    std::vector<std::function<void()>> preload;
};

/// A scene on its way in.
class SceneLoad {
public:
    /// Where the progress stands when only the activation is left.
    static constexpr float kLoaded = 0.9f;

    /// 0 to `kLoaded`, then 1 once the scene is in.
    float Progress() const { return m_progress; }
    /// While this is off, a loaded scene is held back.
    void AllowActivation(bool allow) { m_allowed = allow; }

private:
    friend class Scenes;

    int m_index = 0;
    float m_progress = kLoaded;
    bool m_allowed = true;
};

/// The app's scenes, numbered in order of registration. One is in at a time. A scene comes in at
/// the start of a frame, and ends the old one's objects first. An unknown name or index throws.
class Scenes {
public:
    static void Register(SceneDefinition scene);
    static int IndexOf(std::string_view name);
    /// Empty before the first scene.
    static std::string ActiveName();

    /// Comes in with the next frame. A later request takes the place of an earlier one.
    static void Load(int index);
    static void Load(std::string_view name) { Load(IndexOf(name)); }
    static std::shared_ptr<SceneLoad> LoadInBackground(int index);

private:
    friend class World;

    static void ActivatePending();
    /// Whether a scene is ready to come in with the next frame.
    static bool ActivationDue();
};

}  // namespace atlas::engine
