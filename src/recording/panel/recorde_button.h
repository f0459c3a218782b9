#pragma once

#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "shell/services/timers.h"
#include "shell/widgets/flash_ui.h"

namespace atlas {

/// Has the button on its object alternate between asking for a recording and for its stop. While it
/// records it shows a stop picture, a blinking point and the time.
class RecordeButton : public engine::Component {
public:
    /// What the next click will ask for.
    enum class Action { toBeStart, toBeStop };
    using RecordOberver = engine::Delegate<void(RecordeButton& from)>;
    using StopRecordOberver = RecordOberver;

    /// Told after each change of the action, with whether the button is interactable.
    engine::Delegate<void(Action newAction, bool underinteract)> AppendixListener;
    engine::Delegate<void(bool interactable, Action underAction)> AppendixInteractListener;

    bool Recording() const { return m_action == Action::toBeStop; }
    void OnClick();
    /// Back to idle, without telling the observers.
    void stopManual();
    void SetInteractable(bool interactable);

    void ObservRecord(RecordOberver o) { m_RecordObserver.Add(std::move(o)); }
    void UnObservRecord(const RecordOberver& o) { m_RecordObserver.Remove(o); }
    void ObservStopRecord(StopRecordOberver o) { m_StopRecordObserver.Add(std::move(o)); }
    void UnObservStopRecord(const StopRecordOberver& o) { m_StopRecordObserver.Remove(o); }

protected:
    virtual std::string StopSprite() const = 0;
    virtual std::string FlashPointChild() const = 0;
    virtual std::string RecTimeChild() const = 0;

private:
    void Start() override;
    void Become(Action action);
    void ShowTime();

    /// By action.
    std::array<engine::Sprite, 2> m_Sprites;
    engine::Ref<FlashUI> m_flashPoint;
    std::optional<TimerFuncInvoke> m_TextTimer;
    double m_StartTime = 0;
    engine::Ref<engine::Text> m_RecText;
    engine::Ref<engine::CanvasGroup> m_RecTextCG;
    engine::Event<RecordeButton&> m_RecordObserver, m_StopRecordObserver;
    Action m_action = Action::toBeStart;
};

class RecordeButtonMp4 : public RecordeButton {
    std::string StopSprite() const override { return "ui/stop"; }
    std::string FlashPointChild() const override { return "FlashPoint"; }
    std::string RecTimeChild() const override { return "RecTimeText"; }
};

class RecordeButtonGIF : public RecordeButton {
    std::string StopSprite() const override { return "ui/stopgif"; }
    std::string FlashPointChild() const override { return "FlashPoint"; }
    std::string RecTimeChild() const override { return "RecTimeText"; }
};

}  // namespace atlas
