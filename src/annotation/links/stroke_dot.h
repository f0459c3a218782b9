#pragma once

#include "annotation/links/elements.h"
#include "engine/ui/canvas/canvas.h"

namespace atlas {

class FlashUI2;
class Stroke;

/// Keeps a UI object over a point of the world, and off the screen while that is behind the camera.
class StickToPoint : public engine::Component {
public:
    static StickToPoint& StickTo(engine::SceneObject& obj, engine::Vec3 point,
                                 engine::Ref<engine::Canvas> canvas);

    engine::Vec3 Point;

    /// At the end of this frame.
    void UpdateLocation();

private:
    void Start() override;
    void Reposition();
    engine::Routine RepositionAtEndOfFrame();

    engine::Ref<engine::Canvas> canvas;
};

/// A stroke's stub: the red dot at its first dab, on the dot's own object. While it is active it
/// blinks and its stroke replays.
class C3DElementUIDealer : public engine::Component,
                           public IElementUIStub,
                           public IElementUIStubOperator {
public:
    /// A new dot on the note's canvas.
    static C3DElementUIDealer& Create(Stroke& stroke, engine::Vec3 point);

    void MediatorActivate(bool bfoucsed) override;
    engine::Ref<ICommentElement> GetElement() const override;
    /// False while the point is behind the camera, where the dot is hidden.
    bool IsPointValid() const override;
    engine::Ref<IElementUIStubMediator> GetMediator() const override { return m_uistub_mediator; }
    engine::Vec2 Point() const override;
    /// Only while it is active.
    engine::Ref<IElementUIStubOperator> GetOperator() override {
        return m_bactived ? this : nullptr;
    }

    void DeleteComment() override;
    void EditComment() override;
    void ConnectComment() override {}

    void ShowTip();
    /// Changes the dot without telling its stroke.
    void SetActiveFromStroke(bool active);
    void Destroy();

private:
    void OnClick();
    void Active_(bool active);

    engine::Ref<Stroke> m_stroke;
    bool m_bactived = false;
    engine::Ref<IElementUIStubMediator> m_uistub_mediator;
    engine::Ref<FlashUI2> m_flash_ui;
    engine::Vec3 point;
    bool m_skip_element = false;
};

}  // namespace atlas
