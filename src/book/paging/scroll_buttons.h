#pragma once

#include <vector>

#include "shell/widgets/buttons.h"

namespace atlas {

/// A strip of any number of buttons, as the cells of a scroll list under `docker`.
class ScrollButtons final : public IButtonsHandler,
                            public engine::ListSource,
                            public engine::Tracked {
public:
    ScrollButtons(std::vector<ButtonData> buttons, const engine::Ref<engine::SceneObject>& docker,
                  const engine::SceneObject& scroller_template, ButtonCellView& button_template);

    void Destroy() override;
    /// Jumps so that the button is the first in view, as near as the end allows.
    void EnsureAvailble(int index) override { m_scroller->JumpTo(index); }

    int GetNumberOfCells(engine::ScrollList&) override {
        return static_cast<int>(m_buttons.size());
    }
    float GetCellViewSize(engine::ScrollList& list, int index) override;
    engine::Ref<engine::ListCell> GetCellView(engine::ScrollList& list, int index) override;

    /// A cell's length, as a share of its template's.
    static constexpr float kCellShare = 0.8f;

private:
    engine::Ref<engine::ScrollList> m_scroller;
    std::vector<ButtonData> m_buttons;
    engine::Ref<ButtonCellView> m_button_template;
    engine::Vec2 m_cell_size;
};

}  // namespace atlas
