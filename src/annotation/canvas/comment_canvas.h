#pragma once

#include <array>
#include <map>

#include "annotation/canvas/sub_comment_show.h"
#include "annotation/panel/drawer_controller.h"
#include "engine/ui/layout/scroll_list.h"
#include "engine/ui/text/text_layout.h"

namespace atlas {

class CommentCanvasDrawMaterialUI;
class CommentCanvasTextShow;
class CommentElementMediator;

/// The screen of the note editor: the list of the note's texts, the strokes' dots, the lines
/// between the two, and the brush panel, for which it stands as the `IDrawerController` service.
class CommentCanvas : public engine::Component,
                      public ICommentTextView,
                      public IDrawerController,
                      public engine::ListSource {
public:
    /// The model of one row, and its text's stub. That is on the screen while the row has a view.
    class SubCommentShowFoldable : public engine::Tracked, public IElementUIStub {
    public:
        SubCommentShowFoldable(SubCommentPtr text, CommentCanvas& canvas);

        const SubCommentPtr& SubComment() const { return m_subcomment; }
        CommentType GetCommentType() const { return m_subcomment->GetString3D().type; }
        /// Wrapped to the list's width.
        const std::string& ConstrainedText();
        bool IsActivated() const { return isActivated; }
        void SetShower(const engine::Ref<CommentCanvasTextShow>& view);

        void MediatorActivate(bool bfoucsed) override;
        engine::Ref<ICommentElement> GetElement() const override {
            return m_subcomment->GetElement();
        }
        bool IsPointValid() const override { return bool(m_text_show); }
        engine::Ref<IElementUIStubMediator> GetMediator() const override;
        engine::Vec2 Point() const override;

    private:
        void RefreshLinks() const;

        bool isActivated = false;
        engine::Ref<CommentCanvas> This;
        engine::Ref<CommentCanvasTextShow> m_text_show;
        std::optional<std::string> m_constrained_text;
        SubCommentPtr m_subcomment;
    };
    using Row = std::shared_ptr<SubCommentShowFoldable>;

    /// Between two rows, in canvas units.
    static constexpr float kRowGap = 10;

    void AddSubComment(const SubCommentPtr& text) override { AddSubComment(std::vector{text}); }
    void AddSubComment(const std::vector<SubCommentPtr>& texts) override;
    void DeleteSubComment(const SubCommentPtr& text) override;
    void Clear() override;

    // Both are made on first request.
    CommentElementMediator& GetCommentElementMediator();
    CommentCanvasDrawMaterialUI& GetDrawMaterialUI();
    engine::SceneObject& StrokeParents() const { return *Object().FindChild("PanelStrokes"); }
    /// Lets the finger pass over the dots until it is lifted: a stroke's own dot appears right
    /// under it, and would cut the stroke off.
    void IgnoreDotsDuringDrag();

    /// At the end of the frame, rebuilds the list from its top, or only repaints the rows in view.
    void RefreshTextList();
    void SetNeedRefresh();

    engine::TextFormat FormatOf(CommentType type) const;
    /// Of a row's button, without the gap.
    engine::Vec2 ButtonSize(SubCommentShowFoldable& row) const;

    engine::Color GetPaintColor() override;
    float GetBrushSize() override;
    BrushUsing GetBrush() override;
    BrushType GetBrushType() override;
    BrushMaterialType GetBrushMaterialType() override;
    void Hide() override;
    void Show() override;
    /// Ends the brush panel; the next request makes another.
    void Destroy() override;
    void AddListener(Listener& listener) override;
    void RemoveListener(Listener& listener) override;

private:
    class PlaceHolder;

    /// The texts by their places. The place of a deleted text is not given out again.
    class SubCommentHolder {
    public:
        void Add(const SubCommentPtr& sub, CommentCanvas& canvas);
        void DeleteComment(const ISubCommentShow& sub);
        /// In order of place, the title first.
        std::vector<Row> Shown() const;

    private:
        std::map<int, Row> m_sub_comments;
        int m_slots = Reserved;
    };

    void Awake() override;
    void LateUpdate() override;

    int GetNumberOfCells(engine::ScrollList&) override { return std::ssize(m_rows); }
    float GetCellViewSize(engine::ScrollList& list, int index) override;
    engine::Ref<engine::ListCell> GetCellView(engine::ScrollList& list, int index) override;

    engine::Routine Sort();
    engine::Routine Reload();
    engine::Routine Repaint();
    void InitScroller();
    std::string ConstrainTxt(const std::string& text, CommentType type) const;

    engine::Ref<engine::ScrollList> m_list;
    SubCommentHolder m_comment_holder;
    /// What the list was last loaded with.
    std::vector<Row> m_rows;
    engine::Ref<CommentElementMediator> m_element_mediator;
    engine::Ref<CommentCanvasDrawMaterialUI> m_draw_material;
    engine::RoutineHandle m_sorter, refreshing, need_refresh;
    /// Characters to a line, by the type's number.
    std::array<int, 5> m_text_line_max{};
    engine::Insets m_insets;
};

}  // namespace atlas
