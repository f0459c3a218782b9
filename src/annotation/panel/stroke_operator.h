#pragma once

#include "annotation/links/elements.h"
#include "engine/ui/controls/button.h"

namespace atlas {

/// The brush panel's buttons for the stroke whose dot is active: its children "del", and "edit",
/// which gives a text to a stroke that has none. "connect" stays hidden.
class StrokeOperator : public engine::Component, public IElementUIStubMediator::Listener {
public:
    void OnUIStubActive(IElementUIStub& active) override;
    void OnUIStubInactive(IElementUIStub& inactive) override;

    void DeleteComment();
    void EditComment();

private:
    void Awake() override;
    /// The active stroke may gain or lose its text at any time.
    void Update() override;
    engine::Ref<IElementUIStubOperator> TakeOperator();

    engine::Ref<engine::Button> m_del, m_edit;
    engine::Ref<IElementLinker> linker;
    engine::Ref<IElementUIStub> stub;
};

}  // namespace atlas
