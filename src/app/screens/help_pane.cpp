/*
 * Fills the help dialog with a table of gestures and a few notes, taken from the constant arrays
 * at the top. BuildToolDialog supplies the dialog and the button that opens it, and AddRow lays
 * out the heading row and the gesture rows alike, so that their columns line up.
 */
#include "app/screens/help_pane.h"

#include "app/screens/main_frame.h"

namespace atlas {
namespace {

struct Move {
    const char *what, *mouse, *touch;
};

constexpr Move kMoves[] = {
    {"平移", "左键拖动", "单指拖动"}, {"环绕", "右键拖动", "双指同向拖动"},
    {"缩放", "滚动滚轮", "双指开合"}, {"自转", "Ctrl + 右键拖动", "双指旋转"},
    {"选择", "单击", "轻点"},         {"选经络", "双击经络线", "连点经络线两下"},
};

constexpr const char* kNotes[] = {
    "几个对象重叠时，稍停再点同一处，可依次切换。",
    "在搜索框输入穴位名称，视角会转向该穴。",
    "左下角出现返回键时，点它可退回上一步。",
    "本图谱仅供学习，不能代替医生的诊断和治疗。",
};

constexpr float kRowHeight = 40;
/// Where the table's columns begin.
constexpr float kColumns[] = {14, 120, 310};

// Gives the row back so that the caller can still alter it: the heading row replaces the height of
// 40 by 28, and the gesture rows get a card behind them.
engine::ui::Builder AddRow(engine::ui::Builder table, const Move& move,
                           const engine::TextStyle& head, const engine::TextStyle& cells) {
    const engine::ui::Builder row = table.Child("Row").Height(kRowHeight);
    row.Text("What", move.what, head).At(engine::Align::Left, kColumns[0]);
    row.Text("Mouse", move.mouse, cells).At(engine::Align::Left, kColumns[1]);
    row.Text("Touch", move.touch, cells).At(engine::Align::Left, kColumns[2]);
    return row;
}

}  // namespace

void BuildHelpPane(const MainLayout& layout) {
    const engine::ui::Builder pane =
        BuildToolDialog(layout, {2, "Help", "HelpPane", "help", "帮助"});
    pane.Rule();

    // The height follows the rows, so a new entry in kMoves needs no other change here. Six
    // gestures take 28 + 6 * 40 + 6 * 4 = 292 units, the last term being the gaps.
    const engine::ui::Builder table = pane.Child("Moves").Column(4).FitHeight();
    AddRow(table, {"操作", "鼠标", "触屏"}, engine::theme::kCaption, engine::theme::kCaption)
        .Height(28);
    for (const Move& move : kMoves)
        AddRow(table, move, engine::theme::kHeading, engine::theme::kBody)
            .Panel(engine::theme::kCard);

    // The side padding repeats the first column's offset, so the notes start in line with the
    // table's text.
    const engine::ui::Builder notes =
        pane.Child("Notes").Column(engine::theme::kSmallGap).Pad({kColumns[0], 4}).FitHeight();
    for (const char* note : kNotes) {
        notes.Text("Note", note, {engine::Font::Sans, 19, engine::theme::kQuietText})
            .Aligned(engine::Align::Left);
    }
}

}  // namespace atlas
