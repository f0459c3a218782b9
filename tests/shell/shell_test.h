/*
 * Gives shell tests a working UI on a 720 by 960 screen. The members build the scene object, the
 * canvas with its camera and the manager; the constructor body runs after them, adds the top
 * camera, registers the templates and installs the manager as the IUIManager singleton.
 */
#pragma once

#include "engine/render/camera.h"
#include "engine/ui/builder.h"
#include "shell/ui/shell_templates.h"
#include "shell/ui/ui_manager.h"
#include "support/driven_test.h"

namespace atlas {

/// "Scene", the two UI cameras, a canvas on which a unit is a pixel, and a UI manager.
class ShellTest : public DrivenTest {
protected:
    static constexpr engine::Vec2 kEmptySpot{360, 40};

    ShellTest() : DrivenTest({.size = {720, 960}}) {
        AddCamera("UICamera_Top", 2);
        RegisterShellTemplates();
        Singleton<IUIManager>::SetInstance(manager);
    }

    // Static, so that the initialiser of canvas can call it. Greater depth draws later, and
    // clearing depth alone keeps the picture beneath.
    static engine::Camera& AddCamera(std::string name, float depth) {
        return engine::SceneObject::Create(std::move(name))
            .AddComponent<engine::Camera>(engine::CameraSettings{
                .orthographic = true, .depth = depth, .clear = engine::ClearMode::DepthOnly});
    }

    engine::SceneObject& scene = engine::SceneObject::Create("Scene");
    const engine::ui::Builder canvas = engine::ui::Builder(engine::SceneObject::Create("Canvas"))
                                           .Canvas(0, AddCamera("UICamera", 1));
    const std::shared_ptr<UIManager> manager = std::make_shared<UIManager>();
    engine::LogCapture log;
};

}  // namespace atlas
