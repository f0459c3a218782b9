/*
 * Lets organs respond to being selected, with an outline and, on request, a menu at the touch. An
 * organ with a partner obtains it from the factory when selected and swaps its own state for a
 * `ComposerState`, which passes each change on to both. The link ends from either side: a
 * destroyed partner is dropped from the state, while a destroyed owner takes its partner along.
 */
#include "body/organs/zangfu_select.h"

#include "body/organs/zangfu_factory.h"
#include "input/menu/select_ui_manager.h"
#include "input/selection/selector_manager.h"
#include "input/touch/touch_source.h"
#include "shell/services/singleton.h"

namespace atlas {

void ZanfuSelect::Selected(bool show_menu, const engine::Ref<engine::SceneObject>&) {
    Outline(true, Kind::Select);
    if (!show_menu) return;
    Singleton<ISelectUIManager>::Instance()->ShowSelectedOperator(
        Object(), ITouchSourcer::SingleTon::Instance()->GetTouchingPosition());
}

void ZanfuSelect::UnSelected() {
    Outline(false, Kind::Select);
    // The manager may be absent; then only the outline is removed.
    if (const auto menus = Singleton<ISelectUIManager>::Instance()) {
        menus->CancelSelectedOperator(Object());
    }
}

void ZanfuSelect::OnDestroy() {
    const auto selection = Singleton<ISelectorManger>::Instance();
    if (!selection) return;
    // Nothing here records which of the three holds the organ, so it is withdrawn from all of
    // them.
    selection->UnSelect(Object());
    selection->CancelEditingSelect(Object());
    selection->UnHilight(Object());
}

void ZanfuSelect::Outline(bool on, Kind kind) {
    // Goes through the organ's current state, so with a `ComposerState` in place the partner is
    // outlined as well.
    StateOperator::Of(Object())->SetHilight(on, kind);
}

/// Changes both organs, and answers for the first alone.
class ZangfuSelectComposer::ComposerState : public StateOperator {
public:
    ComposerState(std::shared_ptr<StateOperator> own, std::shared_ptr<StateOperator> partner)
        : composer(std::move(partner)), self(std::move(own)) {}

    // From here on changes reach the organ's own state alone.
    void ClearComposer() { composer = nullptr; }

    void SetQihua(bool bvalue) override { Both(&StateOperator::SetQihua, bvalue); }
    void SetNormal() override { Both(&StateOperator::SetNormal); }
    void SetHilight(bool bvalue, HilightType type) override {
        Both(&StateOperator::SetHilight, bvalue, type);
    }
    void SetTransparent(bool bvalue) override { Both(&StateOperator::SetTransparent, bvalue); }

    bool IsQihua() const override { return self->IsQihua(); }
    bool IsNormal() const override { return self->IsNormal(); }
    bool IsHilight() const override { return self->IsHilight(); }
    bool IsTransparent() const override { return self->IsTransparent(); }
    void AddListener(TStateChangeHandler handler) override {
        self->AddListener(std::move(handler));
    }
    void RemoveListener(const TStateChangeHandler& handler) override {
        self->RemoveListener(handler);
    }

private:
    // Takes the setter as a member pointer, so one body serves all four. The call is virtual:
    // `SetHilight(true, type)` runs the override of each organ's state, the own one first.
    template <class... Args>
    void Both(void (StateOperator::*change)(Args...), Args... args) {
        (*self.*change)(args...);
        if (composer) (*composer.*change)(args...);
    }

    std::shared_ptr<StateOperator> composer, self;
};

/// On the partner: ends the partnership when that is destroyed.
class ZangfuSelectComposer::ClearComposerAttacher : public engine::Component {
public:
    explicit ClearComposerAttacher(ZangfuSelectComposer& owner) : This(owner) {}

private:
    void OnDestroy() override {
        // `This` is empty when the owner has gone first.
        if (This) This->ClearComposer();
    }

    engine::Ref<ZangfuSelectComposer> This;
};

void ZangfuSelectComposer::Selected(bool show_menu) {
    // Comes before the base call so that the first outline already covers both organs. A partner
    // destroyed in the meantime is obtained again here.
    InitComposer();
    ZanfuSelect::Selected(show_menu);
}

void ZangfuSelectComposer::InitComposer() {
    // The second test keeps an organ that is itself being destroyed from bringing a new partner
    // into the scene.
    if (composer || Object().Doomed()) return;
    composer = ZangFuFactory::Instance().GetZangfu(composer_name);
    // Without its partner the organ is selected and lit alone.
    if (!composer)
        return engine::LogError("No partner organ {} for {}", composer_name, Object().Name());
    // The organ's present state is wrapped before `SetState` puts the new one in its place.
    composer_state =
        std::make_shared<ComposerState>(StateOperator::Of(Object()), StateOperator::Of(*composer));
    GetComponent<ZangfuState::Attcher>()->SetState(composer_state);
    composer->AddComponent<ClearComposerAttacher>(*this);
}

void ZangfuSelectComposer::ClearComposer() {
    // The organ may go on using this state after the reference here is dropped, so the partner has
    // to be taken out of it first.
    if (composer_state) composer_state->ClearComposer();
    composer = nullptr;
    composer_state = nullptr;
}

void ZangfuSelectComposer::OnDestroy() {
    // This also applies to a partner that existed before the pairing, since `GetZangfu` returns a
    // living organ instead of a second one.
    engine::Destroy(composer);
    ZanfuSelect::OnDestroy();
}

void ZangfuSelectPI::Awake() {
    // `InitComposer` reads the name at the first selection, so it has to be set by then.
    SetComposerName(ZangFuFactory::ZANGFU_NAME_PI_YIXIAN);
}

}  // namespace atlas
