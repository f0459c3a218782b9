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
    virtual SceneObject& CreateWorldText() = 0;
    virtual Ref<SceneObject> WorldTextParent() const = 0;
    /// The panel of a `PlayController`.
    virtual SceneObject& CreateWalkControl() = 0;
    /// Inactive; its first child is its label.
    virtual Button& CreateCommandButton() = 0;
    virtual Ref<IBookPageUIRoot> UIRoot() const = 0;
    virtual ButtonDocker CreateXueWeiButtonDocker() = 0;
    virtual std::shared_ptr<IButtonsHandler> CreateMultiButtons(
        std::vector<ButtonData> buttons) = 0;
    virtual Ref<SubtitleScroller> CreateSubtitleScroller(
        Ref<SubTitleSentenceView>& cell_template) = 0;

    /// No screen has these three: they throw std::logic_error.
    virtual SceneObject& CreateSubtitle() = 0;
    virtual Button& CreateXueWeiButton() = 0;
    virtual SceneObject& CreateMultiSetenceShower() = 0;

    virtual void Destroy() = 0;
};

}  // namespace atlas
