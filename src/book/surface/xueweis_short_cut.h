#pragma once

#include "book/library/scene_object_word.h"
#include "book/surface/shower_ui_factory.h"

namespace atlas {

/// A strip with a button for each acupoint word, which selects that point on the body.
class XueweisShortCut final : public engine::Tracked {
public:
    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnShortCut(const engine::Ref<engine::SceneObject>& xuewei) = 0;
    };

    /// A word without an object gets no button.
    XueweisShortCut(IShowerUIFactory& enviorement, const SceneObjectWords& words);

    void AddListener(IListener& l) { m_shorcut_listeners.Add(&l, &IListener::OnShortCut); }
    void RemoveListener(IListener& l) { m_shorcut_listeners.Remove(&l, &IListener::OnShortCut); }
    void TriggerShortCut(const engine::Ref<engine::SceneObject>& xuewei) {
        m_shorcut_listeners.Fire(xuewei);
    }

    /// Brings that button into view.
    void EnsureVisiable(int index);
    void Destroy();

private:
    std::shared_ptr<IButtonsHandler> m_handler;
    engine::Event<const engine::Ref<engine::SceneObject>&> m_shorcut_listeners;
};

}  // namespace atlas
