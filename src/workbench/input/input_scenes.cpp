/*
 * Builds three scenes for trying taps, selection and the menus that follow a finger. Each builder
 * fills the bench it is given, and the table at the end pairs it with a scene name, a hint and a
 * ground. The two follow scenes share one path: a hidden follower is made at once, and the
 * container that moves it is added only when the bench has started. The third scene needs more
 * parts: selectable balls, a menu manager, a bar for the menu and a selector. There a tap goes
 * through the selector to a ball's Selected, which lights the ball and asks the menu manager to
 * show its menu.
 */
#include "engine/physics/physics.h"
#include "engine/render/effects/highlighter.h"
#include "engine/ui/canvas/image.h"
#include "input/menu/follow_containers.h"
#include "input/menu/menu_bar.h"
#include "input/selection/selectable.h"
#include "input/selection/touch_selector_manager.h"
#include "input/touch/touch_sourcer.h"
#include "shell/services/singleton.h"
#include "shell/services/tavelin_names.h"
#include "workbench/bench.h"

namespace atlas::workbench {
namespace {

/// The menu bar of the main scene has started by the second frame; a container that starts
/// after it receives the menus.
template <class Container>
void AddContainer(const Bench& bench, const engine::ui::Builder& follower) {
    // Both references are captured by value, since the callback runs after this function's locals
    // are gone.
    engine::Ref<engine::SceneObject> menu_object(&follower.Object());
    engine::Ref<engine::SceneObject> host(&bench.holder.AddChild("FollowingContainer"));
    bench.WhenStarted([menu_object, host] {
        // The lookup waits for the start because the gesture is needed to construct the container.
        // A TouchSourcer must be in the scene by then.
        const engine::Ref<TouchSourcer> touch = engine::SceneObject::FindOfType<TouchSourcer>();
        host->AddComponent<Container>(touch->OneFingerMoveGesture(), menu_object);
    });
}

void BuildFollowMenu(const Bench& bench) {
    // The follower is hidden before it is handed over, so nothing shows until its container brings
    // it up.
    const engine::ui::Builder follower =
        bench.canvas.Child("Follower").Size(40).Panel().PassThrough();
    AddContainer<UIFollowFigureContainer>(bench, follower.Hidden());
}

void BuildFollowButton(const Bench& bench) {
    const engine::ui::Builder follower = bench.canvas.IconButton("Follower", "edit").Size(56);
    AddContainer<UIFollowWithButton>(bench, follower.Hidden());
}

/// How far the menu bar stands above the bottom edge, in canvas units: clear of the readout.
constexpr float kMenuRaise = 2 * engine::theme::kControlHeight;
constexpr engine::Color kSkinTone = engine::Rgb(0xD9A88A);

/// A ball that lights green while it is selected and offers a menu with its name.
class StandInSelectable : public SelectableBase {
    // Builds the menu on a dormant object and fills it before handing it to the panel. The last
    // line creates the highlighter through Outline() and switches it off, so the ball starts
    // unlit.
    void Start() override {
        const engine::ui::Builder menu(
            engine::SceneObject::CreateDormant(Object().Name() + "Menu"));
        BuildOperatorMenu(menu, Object().Name());
        SelectPanel::Create(Object(), true, menu.Object());
        Outline().SetEnabled(false);
    }

    // Ignores both arguments, so every way of being selected looks the same. The highlighter gets
    // its settings before it is enabled, and the menu is asked for by this object, the same key
    // that UnSelected passes to take it away.
    void Selected(bool, const engine::Ref<engine::SceneObject>&) override {
        SelectSettings::SetupSelected(Outline());
        Outline().SetEnabled(true);
        SelectUIManager::Instance()->ShowSelectedOperator(Object(), {});
    }
    void UnSelected() override {
        Outline().SetEnabled(false);
        SelectUIManager::Instance()->CancelSelectedOperator(Object());
    }
    void Hilight() override {}
    void UnHilight() override {}
    void SetEditing() override {}
    void CancelEditing() override {}

    // Adds the highlighter on the first call and returns that same one afterwards, so callers need
    // not care who comes first.
    engine::Highlighter& Outline() { return Object().GetOrAddComponent<engine::Highlighter>(); }
};

/// Two balls that overlap on screen, one on the skin's layer and one on the organs', and one
/// apart on the default layer, which a tap reaches only where nothing else is.
void BuildStandIns(const Bench& bench) {
    struct Ball {
        const char* name;
        const char* layer;
        engine::Vec3 position;
        engine::Color color;
    };
    // The centres of the two upper balls are 1.4 apart across and 1.5 apart in depth, so one
    // stands partly behind the other in the front view. The third has a null layer name, which
    // leaves its layer untouched.
    for (const Ball& ball :
         {Ball{"Skin", TavelinNames::LAYER_BODY, {-0.7f, 0.6f, 0}, kSkinTone},
          Ball{"Organ", TavelinNames::LAYER_ZANGFU, {0.7f, 0.6f, 1.5f}, engine::theme::kAccent},
          Ball{"Prop", nullptr, {0, -2.2f, 0}, engine::theme::kGold}}) {
        engine::SceneObject& shape =
            bench.Shape(ball.name, engine::Mesh::Sphere(), ball.position, ball.color, 2);
        if (ball.layer) shape.SetLayer(engine::Layers::Named(ball.layer));
        // The collider gives the ball a shape that a tap can hit.
        shape.AddComponent<engine::SphereCollider>();
        shape.AddComponent<StandInSelectable>();
    }
    // StandInSelectable reaches this manager through Instance(), so it has to be in the scene
    // before the first ball is selected.
    bench.scene.AddComponent<SelectUIManager>();
    const engine::ui::Builder bar =
        bench.canvas.Child("OperatorMenu").Height(engine::theme::kControlHeight);
    bench.scene.AddComponent<SelectMenuToolBarContainer>().ContainerObj =
        bar.At(engine::Align::Bottom, 0, kMenuRaise).Object();
    bench.scene.AddComponent<SelectorMangerWithTouchSourcer>();
    bench.Readout([] {
        // The selection is asked for anew at each call, and an empty one is shown as 无.
        const engine::Ref<engine::SceneObject> selected =
            Singleton<ISelectorManger>::Instance()->GetSelectedObj();
        return fmt::format("选中：{}", selected ? selected->Name() : "无");
    });
}

}  // namespace

SceneList InputScenes() {
    return {
        {"follow-menu",
         "UIFollowFigureContainer: the operator menu comes with the next drag, follows the "
         "finger and fades after it.",
         "Tap the body, then drag anywhere.", BuildFollowMenu, Ground::Atlas},
        {"follow-button",
         "UIFollowWithButton: a small button follows the finger and opens the operator menu.",
         "Tap the body to open its menu; when it is done, drag, and press the button.",
         BuildFollowButton, Ground::Atlas},
        {"select-stand-ins",
         "SelectorMangerWithTouchSourcer: taps select stand-ins, which light up and show a menu.",
         "Tap where the two upper balls overlap, again after half a second, then on nothing.",
         BuildStandIns, Ground::Orbit},
    };
}

}  // namespace atlas::workbench
