/*
 * Feeds a scroll list from a vector of buttons. The constructor makes the list under the docker,
 * names itself as source and measures the template; the list then asks for the count, cell sizes
 * and cells. The list holds a pointer to this object.
 */
#include "book/paging/scroll_buttons.h"

namespace atlas {

ScrollButtons::ScrollButtons(std::vector<ButtonData> buttons,
                             const engine::Ref<engine::SceneObject>& docker,
                             const engine::SceneObject& scroller_template,
                             ButtonCellView& button_template)
    : m_scroller(engine::Instantiate(scroller_template, docker).GetComponent<engine::ScrollList>()),
      m_buttons(std::move(buttons)),
      m_button_template(button_template) {
    m_scroller->SetSource(this);
    const engine::Vec3 scale = button_template.Object().LocalScale();
    m_cell_size = engine::UiRect::Of(button_template.Object()).Size() * engine::Vec2(scale);
    // Set rather than multiplied, so a second strip from the same template does not scale the
    // label twice.
    button_template.m_label->Object().SetLocalScale(scale);
    engine::LogError("m_cell_size({}, {})", m_cell_size.x, m_cell_size.y);
    // Comes last because the sizes asked of this source depend on m_cell_size.
    m_scroller->Reload();
}

void ScrollButtons::Destroy() {
    if (m_scroller) engine::Destroy(m_scroller->Object());
}

float ScrollButtons::GetCellViewSize(engine::ScrollList& list, int) {
    // A template 100 long along the list's direction gives cells of 80.
    return m_cell_size[engine::Index(list.Direction())] * kCellShare;
}

engine::Ref<engine::ListCell> ScrollButtons::GetCellView(engine::ScrollList& list, int index) {
    ButtonCellView& cell = list.TakeCell(m_button_template);
    cell.m_scroller = this;
    cell.SetData(m_buttons[index]);
    if (!m_buttons[index].name.empty()) cell.Object().SetName(m_buttons[index].name);
    return cell;
}

}  // namespace atlas
