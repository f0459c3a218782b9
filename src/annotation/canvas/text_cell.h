#pragma once

#include "annotation/canvas/comment_canvas.h"
#include "engine/ui/controls/button.h"

namespace atlas {

/// The view of one text of the note. Tapping it toggles the row and the stroke linked to it. An
/// active row is red and, while the note is being edited, has its buttons beside it.
class CommentCanvasTextShow : public engine::ListCell {
public:
    void SetData(CommentCanvas::Row row, CommentCanvas& canvas);
    void RefreshCellView() override { SetCellState(); }
    /// The list takes the view back.
    void ClearShower();
    /// Where the row's lines begin: its lower right corner, in screen pixels.
    engine::Vec2 Point() const;

private:
    class CommentTextCellOperator;

    void Awake() override;
    void SetCellState();
    void OnClick();
    void Deactivate();
    void EnableCellOperator();
    void DisableCellOperator();

    engine::Ref<CommentCanvas> This;
    CommentCanvas::Row m_subcomment;
    engine::Ref<engine::Button> m_button;
    engine::Ref<CommentTextCellOperator> m_operator;
};

}  // namespace atlas
