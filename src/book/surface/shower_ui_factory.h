#pragma once

#include <memory>
#include <vector>

#include "book/surface/page_root.h"
#include "shell/widgets/buttons.h"

namespace atlas {

class SubtitleScroller;
class SubTitleSentenceView;

/// Makes the pieces of UI of one page surface. All but the command buttons are the caller's to
/// destroy.
class IShowerUIFactory {
public:
    virtual ~IShowerUIFactory() = default;

    /// A label in the scene, inactive, with a `FlyTo` and a text.
    virtual engine::SceneObject& CreateWorldText() = 0;
    virtual engine::Ref<engine::SceneObject> WorldTextParent() const = 0;
    /// The panel of a `PlayController`.
    virtual engine::SceneObject& CreateWalkControl() = 0;
    /// Inactive; its first child is its label.
    virtual engine::Button& CreateCommandButton() = 0;
    virtual engine::Ref<IBookPageUIRoot> UIRoot() const = 0;
    virtual ButtonDocker CreateXueWeiButtonDocker() = 0;
    virtual std::shared_ptr<IButtonsHandler> CreateMultiButtons(
        std::vector<ButtonData> buttons) = 0;
    virtual engine::Ref<SubtitleScroller> CreateSubtitleScroller(
        engine::Ref<SubTitleSentenceView>& cell_template) = 0;

    /// No screen has these three: they throw std::logic_error.
    virtual engine::SceneObject& CreateSubtitle() = 0;
    virtual engine::Button& CreateXueWeiButton() = 0;
    virtual engine::SceneObject& CreateMultiSetenceShower() = 0;

    virtual void Destroy() = 0;
};

}  // namespace atlas
