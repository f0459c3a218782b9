#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/scroll_list.h"
#include "engine/ui/text/text.h"
#include "shell/widgets/buttonfly.h"

/// Trial components for the UI: a label that follows an object, a flipping button, timed logs,
/// a queue of tips, a list cell and a click that only logs.
namespace atlas::workbench {

/// Keeps its own rectangle at the screen point of its target, offset in the world, and hides it
/// while the target looks smaller than 50 pixels.
class followUI : public engine::Component {
public:
    /// Added to the target, to judge its size on screen by the bounds it had at its start.
    class WakeMe : public engine::Component {
    public:
        void This(const engine::Ref<followUI>& follow) { mThis = follow; }

    private:
        void Start() override;
        void Update() override;
        void OnEnable() override;
        void OnDisable() override;
        void ShowLabel(bool shown) const;

        engine::Ref<engine::Renderer> _render;
        engine::Bounds bound;
        engine::Ref<followUI> mThis;
    };

    engine::Ref<engine::SceneObject> target;
    engine::Vec3 offset{};
    bool ThisActive = true;

private:
    void Start() override;
    void Update() override;
};

/// Has the sliding pane flip this object over at the end of each slide.
class switchButton : public engine::Component {
public:
    engine::Ref<Buttonfly> pane;

private:
    void Start() override;
};

/// Logs the time one frame after each two-second mark, and "Click" with the time on each click.
class TestRoutine : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    float last_time = 0;

private:
    void Start() override;
    void Update() override;
    engine::Routine print(float t);
    void Click();
};

/// Queues eight tips at the four corners of its own object.
class TestUITip : public engine::Component {
    void Start() override;
};

/// A row of the animal list.
struct ScrollerData2 {
    std::string animalName;
};

class AnimalCellView : public engine::ListCell {
public:
    engine::Ref<engine::Text> animalNameText;

    void SetData(const ScrollerData2& data);
};

/// For a button whose click should only leave a line in the log.
class CenterClick : public engine::Component {
public:
    engine::Ref<engine::SceneObject> m_LuopanRoot;

    void DoClick();
};

}  // namespace atlas::workbench
