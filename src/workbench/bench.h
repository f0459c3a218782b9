#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/builder.h"

namespace atlas::workbench {

/// What a scene stands on.
enum class Ground {
    /// A camera 10 units before the origin, looking along +Z, the UI manager and a canvas.
    Bare,
    /// The same with the app's touch source and camera controller, so that the view can be turned.
    Orbit,
    /// The app's whole main scene, with its figure, services and toolbars.
    Atlas,
};

/// A scene's ground while it is still dormant.
struct Bench {
    /// For the scene's root objects, which wake after those of the ground.
    engine::SceneObject& holder;
    /// "Scene": it carries the camera as "Pivot/Camera".
    engine::SceneObject& scene;
    engine::Camera& camera;
    /// Fills the part of an overlay canvas that the caption leaves free.
    engine::ui::Builder canvas;

    /// A lit shape with no collider, as a root object.
    engine::SceneObject& Shape(std::string name, std::shared_ptr<engine::Mesh> mesh,
                               engine::Vec3 position = {},
                               engine::Color color = engine::theme::kJade, float size = 1) const;
    /// The row of controls along the bottom, made at the first call.
    engine::ui::Builder Controls() const;
    /// A button in that row.
    engine::Button& AddButton(std::string name, std::string_view label) const;
    /// The same with what it does, for as long as the button lasts.
    engine::Button& AddButton(std::string name, std::string_view label,
                              std::function<void()> action) const;
    /// A line above the controls that shows what `read` gives, in every frame.
    void Readout(std::function<std::string()> read, std::string name = "Readout") const;
    /// Runs `action` in the second frame, when everything has woken and started.
    void WhenStarted(std::function<void()> action) const;
};

struct Scene {
    /// As it is given on the command line: "kebab-case".
    std::string name;
    /// One line for the list and the caption, which names the components on show.
    std::string shows;
    /// What to do with it.
    std::string usage;
    void (*build)(const Bench& bench);
    Ground ground = Ground::Bare;
};
using SceneList = std::vector<Scene>;

/// Builds a scene's ground and caption under a dormant holder, and then the scene.
void BuildScene(const Scene& scene, engine::SceneObject& holder);

}  // namespace atlas::workbench
