/*
 * Shows the chosen option on a control and opens a list of all options above everything else.
 * `Open` builds the list anew each time, as a canvas under the control with a shield that catches
 * outside touches, and `m_list` is set just while it is open. A row's click closes the list and
 * then goes through `SetValue`, which fires `changed` only if the value differs. Changing the
 * options, disabling the control or turning off its interactable flag closes the list too.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/ui/builder.h"

namespace atlas::engine {
namespace {

constexpr int kListOrder = 30000;
constexpr int kMostRowsShown = 9;
constexpr float kRowHeight = 48, kListPadding = 6, kRowPadding = 12, kPictureSize = 32;
constexpr float kWidestList = 480;
/// Large enough to reach every edge of the screen from anywhere on it.
constexpr float kShieldSize = 100000;

/// Lies behind an open list: it keeps the pointer from everything else, and closes the list.
class Shield : public Component,
               public PressHandler,
               public HoverHandler,
               public DragHandler,
               public WheelHandler {
public:
    explicit Shield(Dropdown& owner) : m_owner(owner) {}

    void OnPointerUp(const UiPointerEvent& event) override {
        // The menu is a child of the shield, so an event that hit something in the menu must not
        // close the list.
        if (event.hit.Get() == &Object()) m_owner->Close();
    }
    void OnWheel(const UiPointerEvent&) override {}

private:
    void Update() override {
        if (Keyboard::WentDown(Key::Escape)) m_owner->Close();
    }

    Ref<Dropdown> m_owner;
};

// `pictured` is true if any option has a picture, so that the labels of rows with and without one
// line up.
float TextIndent(bool pictured) {
    return kRowPadding + (pictured ? kPictureSize + theme::kSmallGap : 0);
}

void BuildRow(ui::Builder row, const Dropdown::Option& option, bool chosen, bool pictured) {
    row.Height(kRowHeight).Panel(theme::kFlatButton).Label(option.text).Aligned(Align::Left);
    row.Part("Label").FillX(TextIndent(pictured), kRowPadding + theme::kIconSize);
    if (option.picture) {
        const ui::Builder picture = row.Image("Picture").Size(kPictureSize);
        picture.At(Align::Left, kRowPadding).Get<Image>().SetSprite(option.picture);
    }
    if (!chosen) return;
    row.Part("Label").Tint(theme::kGold);
    row.Icon("Chosen", "check").Size(22).At(Align::Right, kRowPadding).Tint(theme::kGold);
}

/// Below the control if there is room, else above, and inside the screen in any case.
Rect PlaceList(const UiRect& control, const Canvas& canvas, Vec2 size) {
    const Rect own = control.LocalRect(), pixels = canvas.PixelRect();
    const Rect screen = Insets(theme::kGap)
                            .Inside(Rect::FromCorners(control.ScreenToLocal(pixels.Min()),
                                                      control.ScreenToLocal(pixels.Max())));
    // The list goes above only if it doesn't fit below and there is more room above. With 150
    // below and 300 above, a list 468 high opens upwards and is cut to 300, and its rows scroll.
    const float below = own.y - theme::kSmallGap - screen.y;
    const float above = screen.Max().y - own.Max().y - theme::kSmallGap;
    const bool downwards = size.y <= below || below >= above;
    size = glm::min(size, Vec2(screen.width, std::max(downwards ? below : above, kRowHeight)));
    // Slides left to keep the right edge on screen, but never past the left edge.
    return {std::max(screen.x, std::min(own.x, screen.Max().x - size.x)),
            downwards ? own.y - theme::kSmallGap - size.y : own.Max().y + theme::kSmallGap, size.x,
            size.y};
}

}  // namespace

void Dropdown::SetOptions(std::vector<Option> options) {
    // The rows of an open list hold indices into the old options.
    Close();
    m_options = std::move(options);
    SetValueQuiet(m_value);
}

void Dropdown::SetValueQuiet(int value) {
    // With three options, 5 becomes 2. With none, the upper limit is -1 and the outer `max` brings
    // it back to 0.
    m_value = std::max(0, std::min(value, static_cast<int>(m_options.size()) - 1));
    const Option chosen = m_options.empty() ? Option() : m_options[m_value];
    if (m_caption) m_caption->SetText(chosen.text);
    if (!m_picture) return;
    m_picture->SetSprite(chosen.picture);
    m_picture->SetEnabled(chosen.picture != nullptr);
    if (!m_caption) return;
    UiRect& caption = m_caption->Frame();
    const float left = m_picture->Frame().OffsetMin().x;
    const float indent = chosen.picture ? m_picture->Frame().Width() + theme::kSmallGap : 0;
    // Only the caption's left edge moves: past the picture if the option has one, else to where
    // the picture would start.
    caption.SetOffsets({left + indent, caption.OffsetMin().y}, caption.OffsetMax());
}

void Dropdown::SetValue(int value) {
    // Compared after clamping, so a value out of range that ends on the current option fires
    // nothing.
    const int before = m_value;
    SetValueQuiet(value);
    if (m_value != before) changed.Fire(m_value);
}

void Dropdown::SetCaption(const Ref<Text>& text, const Ref<Image>& picture) {
    m_caption = text;
    m_picture = picture;
    SetValueQuiet(m_value);
}

void Dropdown::Open() {
    const Ref<Canvas> canvas = Canvas::Of(Object());
    if (m_list || !canvas || m_options.empty() || !Usable()) return;
    const ui::Builder self(Object());
    const ui::Builder list = self.Child("Options").Canvas(kListOrder).Floating();
    m_list = list.Object();
    // Negative insets push the edges outwards. The panel is clear, but transparency doesn't let
    // rays through.
    list.Fill(-kShieldSize).Panel({colors::kClear}).Add<Shield>(*this);

    const bool pictured = std::ranges::any_of(m_options, [](auto& o) { return bool(o.picture); });
    const ui::Builder menu = list.Child("Menu").Panel(theme::kMenu);
    const ui::Builder view = menu.Scroll("Rows").Fill(kListPadding);
    const ui::Builder rows = view.Content().Column(0);
    float widest = 0;
    for (int i = 0; const Option& option : m_options) {
        const ui::Builder row = rows.Button(option.text);
        BuildRow(row, option, i == m_value, pictured);
        widest = std::max(widest, row.Part("Label").Get<Text>().PreferredWidth());
        // Each row captures its own index by value. The list is closed first, so handlers of
        // `changed` don't find it open.
        row.Get<Button>().clicked.Add(this, [this, i] {
            Close();
            SetValue(i);
        });
        ++i;
    }

    // Half a row shows that there are more.
    const float shown = std::min<float>(m_options.size(), kMostRowsShown + 0.5f);
    const float wanted = TextIndent(pictured) + widest + kRowPadding + theme::kIconSize + 1;
    // The list is at least as wide as the control, even beyond `kWidestList`. Twelve options show
    // 9.5 rows: 9.5 * 48 + 12 = 468 high.
    const Vec2 size(
        std::max(self.Frame().Width(), std::min(wanted + 2 * kListPadding, kWidestList)),
        shown * kRowHeight + 2 * kListPadding);
    const Rect place = PlaceList(self.Frame(), *canvas, size);
    menu.Frame().SetSize(place.Size());
    // The shield reaches equally far on all sides, so its centre is the control's, and the menu's
    // offset is the distance between the two centres.
    menu.Frame().SetAnchoredPosition(place.Center() - self.Frame().LocalRect().Center());
    ArrangeNow(list.Object());
    // Centres the chosen row: for index 20 in a menu 468 high, 20.5 * 48 - 234 = 750.
    view.Get<ScrollView>().SetOffset({0, (m_value + 0.5f) * kRowHeight - place.height / 2});
}

void Dropdown::Close() {
    // Emptied before the list is touched, so a `Close` called meanwhile finds nothing to do.
    const Ref<SceneObject> list = std::exchange(m_list, nullptr);
    if (!list) return;
    list->SetActive(false);
    Destroy(list);
}

void Dropdown::OnPointerClick(const UiPointerEvent&) {
    Open();
}

void Dropdown::OnEnable() {
    Control::OnEnable();
    // The copy of an open drop-down has rows that nothing listens to.
    Close();
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void Dropdown::ShowState() {
    Control::ShowState();
    // `SetInteractable` gets here through the virtual call. This tests the control's own flag, not
    // that of a canvas group above it.
    if (!Interactable()) Close();
}

}  // namespace atlas::engine
