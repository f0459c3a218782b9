/*
 * Pins a clickable dot over a world point and carries its active state between the stroke and the
 * stub mediator. `Create` puts both components on one instantiated button. A click or the stroke
 * asks the mediator through `ActiveStub`; the dot itself changes in `MediatorActivate`, which also
 * tells the stroke unless the request came from there.
 */
#include "annotation/links/stroke_dot.h"

#include "annotation/hub/comment_factory.h"
#include "annotation/strokes/stroke.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "input/camera/camera_controller.h"
#include "shell/services/settings.h"
#include "shell/services/singleton.h"
#include "shell/ui/ui_tips.h"
#include "shell/widgets/flash_ui.h"

namespace atlas {

StickToPoint& StickToPoint::StickTo(engine::SceneObject& obj, engine::Vec3 point,
                                    engine::Ref<engine::Canvas> canvas) {
    StickToPoint& stick = obj.AddComponent<StickToPoint>();
    stick.Point = point;
    stick.canvas = std::move(canvas);
    return stick;
}

// A camera move is answered at once, a resize at the end of its frame. The first call places the
// object before either has happened.
void StickToPoint::Start() {
    Singleton<ICameraController>::Instance()->OnCameraMoved().Add(this, &StickToPoint::Reposition);
    engine::Screen::Resized().Add(this, &StickToPoint::UpdateLocation);
    Reposition();
}

void StickToPoint::UpdateLocation() {
    StartRoutine(RepositionAtEndOfFrame());
}

engine::Routine StickToPoint::RepositionAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    Reposition();
}

void StickToPoint::Reposition() {
    // `z` is the depth in front of the camera. At 0 or less the object is sent a full screen away,
    // on a 1920 by 1080 screen to (-1920, -1080).
    const engine::Vec3 screen = engine::Camera::Main()->WorldToScreen(Point);
    Object().SetPosition(canvas->ScreenToWorld(
        screen.z > 0 ? engine::Vec2(screen) : -engine::Vec2(engine::Screen::Size())));
}

C3DElementUIDealer& C3DElementUIDealer::Create(Stroke& stroke, engine::Vec3 point) {
    IElementMediator& mediator = Hub().GetElementMediator();
    engine::SceneObject& button = engine::Instantiate(
        *Hub().GetStrokeButtonTemplate(), mediator.GetUIStubParent(UIStubMediatorType::Stroke));
    StickToPoint::StickTo(button, point, engine::Canvas::Of(button));
    auto& dot = button.AddComponent<C3DElementUIDealer>();
    dot.m_stroke = stroke;
    dot.point = point;
    button.GetComponent<engine::Button>()->clicked.Add(&dot, &C3DElementUIDealer::OnClick);
    dot.m_uistub_mediator = mediator.GetElementUIStubMediator(UIStubMediatorType::Stroke);
    dot.m_uistub_mediator->Add(dot);
    return dot;
}

void C3DElementUIDealer::MediatorActivate(bool bfoucsed) {
    Active_(bfoucsed);
    // The stroke is left out when it made the request itself, and after `Destroy` has let go of
    // it; the blinking has changed by then in both cases.
    if (m_skip_element || !m_stroke) return;
    m_stroke->Foucs(bfoucsed);
    if (bfoucsed) Hub().Messager().TriggerStrokeActive(*m_stroke, &Object());
}

engine::Ref<ICommentElement> C3DElementUIDealer::GetElement() const {
    return m_stroke;
}

bool C3DElementUIDealer::IsPointValid() const {
    // Behind the camera, its screen point would be the mirror image of where it is.
    return engine::Camera::Main()->WorldToScreen(point).z > 0;
}

engine::Vec2 C3DElementUIDealer::Point() const {
    return ICommentElement::Caclulator::Get3DObjScreenPoint(point);
}

void C3DElementUIDealer::DeleteComment() {
    m_stroke->DeleteSelf();
}

void C3DElementUIDealer::EditComment() {
    m_stroke->AddComment();
}

void C3DElementUIDealer::ShowTip() {
    if (!Settings::IsNeedShowTipStorkeUIPoint()) return;
    // Over the rest of the note's canvas: a dot beside the brush panel would hide its tip beneath.
    Utility::ShowUITipTopFollow("点击此红点可以编辑本笔画", Object(), Utility::CORNER_RIGHT_TOP, 3,
                                2, true);
}

void C3DElementUIDealer::SetActiveFromStroke(bool active) {
    if (active == m_bactived || !m_uistub_mediator) return;
    // The flag covers the calls made inside `ActiveStub`. Without it `MediatorActivate` would call
    // the stroke back about its own request.
    m_skip_element = true;
    m_uistub_mediator->ActiveStub(*this, active, true);
    m_skip_element = false;
}

void C3DElementUIDealer::Destroy() {
    if (m_uistub_mediator) m_uistub_mediator->Remove(*this);
    m_stroke = nullptr;
    engine::Destroy(Object());
}

void C3DElementUIDealer::OnClick() {
    // From here on `ShowTip` returns early.
    Settings::SetIsNeedShowTipStorkeUIPoint(false);
    m_uistub_mediator->ActiveStub(*this, !m_bactived, true);
}

void C3DElementUIDealer::Active_(bool active) {
    // `exchange` yields the old state, so a repeated call ends here. Otherwise a second `true`
    // would add another `FlashUI2` and lose the reference to the first.
    if (std::exchange(m_bactived, active) == active) return;
    if (active) {
        m_flash_ui = Object().AddComponent<FlashUI2>();
        m_flash_ui->ShowAnim();
    } else {
        engine::Destroy(m_flash_ui);
    }
}

}  // namespace atlas
