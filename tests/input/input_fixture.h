#pragma once

#include "engine/render/camera.h"
#include "engine/ui/builder.h"
#include "input/camera/touch_camera_controller.h"
#include "input/menu/menu_bar.h"
#include "input/selection/touch_selector_manager.h"
#include "input/touch/touch_sourcer.h"
#include "shell/services/tavelin_names.h"
#include "support/driven_test.h"

namespace atlas {

/// The input chain of the main scene, with the camera 10 units before the origin and a menu bar
/// along the bottom of an 800 by 1000 screen.
class InputTest : public DrivenTest {
protected:
    static constexpr engine::Vec2 kMiddle{400, 500}, kNowhere{700, 900};

    InputTest() : DrivenTest({.size = {800, 1000}}) {
        TavelinNames::DefineLayers();
        camera.SetLocalPosition({0, 0, -10});
        camera.AddComponent<engine::Camera>();
        scene.AddComponent<engine::TransformGesture>(2, 2);
        scene.AddComponent<engine::TransformGesture>(1, 1);
        source = scene.AddComponent<TouchSourcer>();
        source->SetBePreventByUI(true);
        controller = scene.AddComponent<CameraControllerWithTouchSoucer>();
        menus = scene.AddComponent<SelectUIManager>();
        scene.AddComponent<SelectMenuToolBarContainer>().ContainerObj = bar;
        selection = scene.AddComponent<SelectorMangerWithTouchSourcer>();
        app.Wait(1);
    }

    /// Holds the mouse down at a point for so long, and lets no time pass afterwards.
    void Hold(engine::Vec2 point, float seconds) {
        app.Press(point);
        app.Wait(seconds);
        app.Release(point);
        app.Frames();
    }

    /// Moves two fingers in one step, from `spread` either side of the middle.
    void TwoFingers(engine::Vec2 spread, engine::Vec2 first_to, engine::Vec2 second_to) {
        app.Press(kMiddle - spread, 0);
        app.Press(kMiddle + spread, 1);
        app.Frames();
        app.MoveTo(first_to, 0);
        app.MoveTo(second_to, 1);
        app.Frames();
        app.Release(first_to, 0);
        app.Release(second_to, 1);
        app.Wait(1);
    }

    engine::SceneObject& scene = engine::SceneObject::Create("Scene");
    engine::SceneObject& pivot = scene.AddChild("Pivot");
    engine::SceneObject& camera = pivot.AddChild("Camera");
    engine::ui::Builder canvas =
        engine::ui::Builder(engine::SceneObject::Create("Canvas")).Canvas();
    engine::SceneObject& bar = canvas.Child("Bar").At(engine::Align::Bottom).Object();
    engine::Ref<TouchSourcer> source;
    engine::Ref<ICameraController> controller;
    engine::Ref<SelectUIManager> menus;
    engine::Ref<ISelectorManger> selection;
};

}  // namespace atlas
