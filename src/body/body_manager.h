#pragma once

#include "body/acupoints/dictionary.h"
#include "body/skin/select_body.h"

namespace atlas {

/// What the note editor needs of the body's display.
class IBodyManager {
public:
    virtual ~IBodyManager() = default;

    /// No display state is kept: `PushState`, `ShowSingle` and `PopState` only log.
    virtual void PushState() = 0;
    virtual void ShowSingle(const engine::Ref<engine::SceneObject>& obj) = 0;
    /// Hide and show a layer, by name, in the main camera.
    virtual void ClearLayer(const std::string& layer) = 0;
    virtual void AddLayer(const std::string& layer) = 0;
    virtual void PopState() = 0;
};

/// On the body root: finds, selects and frames acupoints, and ties their selection to the search
/// field both ways. It is the `IBodyManager` service from the moment it is made. The markers are
/// replaced when the scene starts, so look them up no earlier than in a later `Start`.
class BodyManager1 : public engine::Component, public IBodyManager {
public:
    /// A marker's name, and the object on whose behalf it was selected; empty for a tap.
    using FSelectObserver = engine::Delegate<void(const std::string& name,
                                                  const engine::Ref<engine::SceneObject>& from)>;

    BodyManager1();
    static engine::Ref<BodyManager1> Instance() { return *gInstance; }

    /// Fires when a marker other than the one selected last becomes selected.
    engine::Event<const std::string&, const engine::Ref<engine::SceneObject>&>
        FSelectObserverHandler;

    void SetBodySeletor(engine::Ref<SelectBody> selector) { m_body_selector = std::move(selector); }
    bool Transparent() const { return m_body_selector->Transparent(); }
    void SetTransparent(bool transparent);

    /// Takes a code or a marker's name. The camera moves now and the selection follows at the end
    /// of the frame, so the result is the marker selected before. An unknown point is logged.
    engine::Ref<engine::SceneObject> selectXueWeiByCode(
        const std::string& name, const engine::Ref<engine::SceneObject>& from);
    /// The marker of a Chinese name or one of its synonyms, or empty.
    engine::Ref<engine::SceneObject> FindXueWeiChinese(const std::string& name) const;
    /// The marker of a code, or empty.
    engine::Ref<engine::SceneObject> FindXuewei(const std::string& code) const;
    /// What the search field commits: standard Chinese names only.
    void ShowXuewei_(const std::string& text);

    void OnSelectXueWei(const engine::Ref<engine::SceneObject>& target,
                        const engine::Ref<engine::SceneObject>& from);
    void OnSelectJinLuo(const engine::Ref<engine::SceneObject>& /*target*/,
                        const engine::Ref<engine::SceneObject>& /*from*/) {}

    void PushState() override;
    void ShowSingle(const engine::Ref<engine::SceneObject>& obj) override;
    void ClearLayer(const std::string& layer) override;
    void AddLayer(const std::string& layer) override;
    void PopState() override;

private:
    class ShowXuewei;

    void Start() override;
    void MakeCollider();
    engine::Routine LinkTextInput();
    void ShowNameInField(const std::string& name, const engine::Ref<engine::SceneObject>& from);

    static inline engine::Static<engine::Ref<BodyManager1>> gInstance;
    engine::Ref<engine::SceneObject> m_selectedXueWei;
    engine::Ref<SelectBody> m_body_selector;
    engine::Ref<xueWeiDictionaryAsset> m_dict;
    std::shared_ptr<ShowXuewei> m_typed;
};

}  // namespace atlas
