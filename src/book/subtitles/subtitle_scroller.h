#pragma once

#include <optional>
#include <string>

#include "engine/ui/layout/scroll_list.h"
#include "engine/ui/text/text.h"

namespace atlas {

/// One row of a subtitle list; blank without a sentence.
class ScrollerData {
public:
    const std::optional<std::u16string>& sentence() const { return m_sentence; }
    void SetSentence(std::u16string sentence);
    int LineCount() const { return m_count; }
    /// Into how many pieces `sub` cuts `s`.
    static int Count(std::u16string_view s, std::u16string_view sub);

private:
    int m_count = 1;
    std::optional<std::u16string> m_sentence;
};

class ScrollerCellViewAlpha : public engine::ListCell {
public:
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

/// A cell that has a text only while its row has a sentence.
class SubTitleSentenceView : public ScrollerCellViewAlpha {
public:
    engine::Ref<engine::Text> TextControlTemplate;

    void SetData(const ScrollerData& data);
    float Alpha() const override { return TextControlUse ? TextControlUse->GetColor().a : 0; }
    void SetAlpha(float alpha) override;

private:
    engine::Ref<engine::Text> TextControlUse;
};

/// A scroll list that fades its cells with their distance from the centre, and reports the cell
/// that is there.
class SubtitleScroller : public engine::ScrollList, public engine::ListSource {
public:
    /// Scales the opacity of all but the centre cell.
    float AlphaGrade = 1;
    /// With the row, whenever another has come to the centre, by whatever cause.
    engine::Event<int> OnMoveToDelegate;
    /// Each time the list comes on show.
    engine::Event<> OnShown;

    /// Whether the first and the last cell in view are wholly transparent.
    bool HideMinMaxCell() const { return m_hide_min_max_cell; }
    void SetHideMinMaxCell(bool hide) { m_hide_min_max_cell = hide; }
    /// Where the rows come from. It has to be `Tracked`.
    engine::Ref<engine::ListSource> UserDelegate() const { return m_user_delegate; }
    void SetUserDelegate(engine::Ref<engine::ListSource> source);

    /// Both bring a row to the centre. A glide takes a second, or half as long as it has been since
    /// the last glide was asked for if that is less.
    void JumpToCentre(int data_index);
    void GlideToCentre(int data_index);

    /// Another way to fade, by a cell's place among those in view: for all of them, and for one.
    void SetCellViewsAlphaByPlace();
    void SetCellViewAlpha(ScrollerCellViewAlpha& cell) const;

    int GetNumberOfCells(engine::ScrollList& list) override;
    float GetCellViewSize(engine::ScrollList& list, int index) override;
    engine::Ref<engine::ListCell> GetCellView(engine::ScrollList& list, int index) override;

private:
    void Awake() override;
    void OnEnable() override;
    void ScrollerScrolled(float scrollPosition);
    engine::Routine FadeAtEndOfFrame();
    void SetCellViewsAlpha_();
    float AlphaByPlace(int data_index) const;

    bool m_delay_alpha_set = false;
    int m_foucused_index = -1;
    int m_gliding_to = -1;
    /// Game time of the last glide asked for.
    float m_asked_at = -1e6f;
    bool m_hide_min_max_cell = false;
    engine::Ref<engine::ListSource> m_user_delegate;
};

}  // namespace atlas
