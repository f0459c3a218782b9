#include "engine/ui/canvas/image.h"
#include "input/menu/follow_containers.h"
#include "input/touch/touch_sourcer.h"
#include "workbench/bench.h"

namespace atlas::workbench {
namespace {

/// The menu bar of the main scene has started by the second frame; a container that starts
/// after it receives the menus.
template <class Container>
void AddContainer(const Bench& bench, const ui::Builder& follower) {
    Ref<SceneObject> menu_object(&follower.Object());
    Ref<SceneObject> host(&bench.holder.AddChild("FollowingContainer"));
    bench.WhenStarted([menu_object, host] {
        const Ref<TouchSourcer> touch = SceneObject::FindOfType<TouchSourcer>();
        host->AddComponent<Container>(touch->OneFingerMoveGesture(), menu_object);
    });
}

void BuildFollowMenu(const Bench& bench) {
    const ui::Builder follower = bench.canvas.Child("Follower").Size(40).Panel().PassThrough();
    AddContainer<UIFollowFigureContainer>(bench, follower.Hidden());
}

void BuildFollowButton(const Bench& bench) {
    const ui::Builder follower = bench.canvas.IconButton("Follower", "edit").Size(56);
    AddContainer<UIFollowWithButton>(bench, follower.Hidden());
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
    };
}

}  // namespace atlas::workbench
