#pragma once

#include "input/selection/selectable.h"

namespace atlas {

class IBodyState {
public:
    virtual ~IBodyState() = default;

    virtual void Selected(bool show_menu) = 0;
    virtual void UnSelected() = 0;
    virtual void Hilight() = 0;
    virtual void UnHilight() = 0;
};

/// The skin's selectable, and the owner of its see-through mode. Its object also carries a
/// `Highlighter` and a `BodyMaterialSetuper`. A skin that is lit already keeps its colour when it
/// is selected or highlighted.
class SelectBody : public SelectableBase, public IBodyState {
public:
    using SelectDelegate = engine::Delegate<void(engine::SceneObject& selected,
                                                 const engine::Ref<engine::SceneObject>& from)>;

    void SetSelectHandler(SelectDelegate handler) { m_selectHandler = std::move(handler); }

    bool Transparent() const { return m_bTransparent; }
    void SetTransparent(bool transparent);
    /// Changes the look without changing the mode.
    void SwitchFade(bool btransparent);

    void Selected(bool show_menu) override { Selected(show_menu, nullptr); }
    void Selected(bool show_menu, const engine::Ref<engine::SceneObject>& from) override;
    void UnSelected() override;
    void Hilight() override;
    void UnHilight() override { Outline().SetEnabled(false); }
    void SetEditing() override;
    void CancelEditing() override { Outline().SetEnabled(false); }

private:
    void Start() override { Outline().SetEnabled(false); }
    engine::Highlighter& Outline() const { return *GetComponent<engine::Highlighter>(); }

    bool m_bTransparent = false;
    SelectDelegate m_selectHandler;
};

}  // namespace atlas
