#pragma once

#include "annotation/canvas/sub_comment_show.h"
#include "annotation/painter/body_painter.h"
#include "input/menu/select_panel.h"

namespace atlas {

/// The menu that is offered at the end of a stroke. Its text goes to the newest stroke.
class BodyDrawOnRenderTexture::BodyFlyMenu : public SelectPanel {
public:
    BodyFlyMenu(BodyDrawOnRenderTexture& painter, engine::Ref<engine::SceneObject> menu_template)
        : SelectPanel(painter.Object(), std::move(menu_template)), This(painter) {}

    void Action(const std::string& action) override;

private:
    engine::Ref<BodyDrawOnRenderTexture> This;
};

/// A text typed on a stroke, as the canvas and the links see it.
class BodyDrawOnRenderTexture::SubCommentShow
    : public engine::Tracked,
      public ISubCommentShow,
      public ICommentElement,
      public std::enable_shared_from_this<SubCommentShow> {
public:
    SubCommentShow(BodyDrawOnRenderTexture& painter, SSubComment record)
        : This(painter), m_inner(std::move(record)) {}

    const SSubComment& Record() const { return m_inner; }

    String3D GetString3D() const override {
        return {m_inner.m_comment, m_inner.position, m_inner.type};
    }
    int ListSeq() const override { return m_inner.list_seq; }
    void SetListSeq(int seq) override { m_inner.list_seq = seq; }
    void SetStub(const engine::Ref<IElementUIStub>& stub) override;
    engine::Ref<ICommentElement> GetElement() override { return This ? this : nullptr; }
    void Delete() override;
    void Edit() override;
    void MakeBrushPreDraw() override;

    int ID() const override { return m_inner.ID; }
    void Foucs(bool) override {}
    engine::Ref<IElementUIStub> GetUIStub() const override { return m_stub; }

private:
    void OnEdited(const std::string& text);
    /// False once it has been deleted, or its painter has ended.
    bool Listed() const;

    engine::Ref<BodyDrawOnRenderTexture> This;
    SSubComment m_inner;
    engine::Ref<IElementUIStub> m_stub;
};

}  // namespace atlas
