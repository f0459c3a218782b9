#pragma once

#include <vector>

#include "shell/widgets/buttons.h"

namespace atlas {

/// A strip of any number of buttons, as the cells of a scroll list under `docker`.
class ScrollButtons final : public IButtonsHandler, public ListSource, public Tracked {
public:
    ScrollButtons(std::vector<ButtonData> buttons, const Ref<SceneObject>& docker,
                  const SceneObject& scroller_template, ButtonCellView& button_template);

    void Destroy() override;
    /// Jumps so that the button is the first in view, as near as the end allows.
    void EnsureAvailble(int index) override { m_scroller->JumpTo(index); }

    int GetNumberOfCells(ScrollList&) override { return static_cast<int>(m_buttons.size()); }
    float GetCellViewSize(ScrollList& list, int index) override;
    Ref<ListCell> GetCellView(ScrollList& list, int index) override;

    /// A cell's length, as a share of its template's.
    static constexpr float kCellShare = 0.8f;

private:
    Ref<ScrollList> m_scroller;
    std::vector<ButtonData> m_buttons;
    Ref<ButtonCellView> m_button_template;
    Vec2 m_cell_size;
};

}  // namespace atlas
