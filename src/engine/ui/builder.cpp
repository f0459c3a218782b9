/*
 * Wraps one scene object and builds themed UI on it by adding components and child objects, with
 * each call returning a builder so that calls chain. Controls are assembled from named children
 * such as "Label", "Area" and "On", and later calls find those parts again by name, so renaming
 * one breaks the calls that look for it. Size calls work on the rectangle and on the object's
 * LayoutItem, whose flags tell a fitted size from a fixed one. Calls that need a component, such
 * as Pad on a row or Primary on a button, must follow the call that adds it.
 */
#include "engine/ui/builder.h"

#include "engine/render/materials/texture.h"
#include "engine/scene/resources.h"

namespace atlas::engine::ui {
namespace {

/// Between a control's edge and its text.
constexpr float kTextMargin = 16;
constexpr float kSmallIcon = 24;
constexpr float kCheckBox = 26;
constexpr Vec2 kSwitch{52, 28};
constexpr float kKnob = 22, kTrack = 4, kHandle = 24;

// Adds the LayoutItem on first use, so merely asking for it changes the object.
LayoutItem& ItemOf(const Builder& builder) {
    return builder.Object().GetOrAddComponent<LayoutItem>();
}

/// A child of a size that a row or column may still stretch.
Builder Sized(const Builder& parent, std::string name, float width, float height) {
    // Sets the size on the rectangle alone. Width and Height would also mark it as fixed in the
    // LayoutItem, and a column would then no longer widen the child.
    const Builder child = parent.Child(std::move(name));
    child.Frame().SetSize({width, height});
    return child;
}

/// A part of a control that is only there to be seen.
Builder Shape(const Builder& parent, std::string name, const PanelStyle& style) {
    return parent.Child(std::move(name)).Panel(style).PassThrough();
}

// Reuses a StackLayout that is already there, so calling Column after Row turns the same stack
// round. Only a column stretches its children across; a row leaves them at their own size.
Builder Stack(const Builder& builder, Axis direction, float gap) {
    StackLayout& stack = builder.Object().GetOrAddComponent<StackLayout>();
    stack.direction = direction;
    stack.spacing = gap;
    stack.stretch = direction == Axis::Vertical;
    stack.align = direction == Axis::Vertical ? Align::Top : Align::Left;
    return builder;
}

// Finds the label or makes it on first demand, so a control that never gets a caption has no text
// object. The new text starts out fitted to its content; Fill takes that off and ties it to the
// control instead.
Builder LabelOf(const Builder& control) {
    if (const auto label = control.Object().FindChild("Label")) return *label;
    return control.Text("Label").Fill({kTextMargin / 2, 0}).Overflowing(Overflow::Ellipsis);
}

/// The texts that a style or an alignment is meant for.
std::vector<Ref<Text>> TextsOf(const Builder& builder) {
    // The order of the cases matters: the object's own text comes first, then a field's two texts,
    // and only then a label, which is created if missing. The list is therefore never empty, and
    // its first entry is the main text, which Style and Overflowing rely on.
    if (const auto text = builder.Object().GetComponent<Text>()) return {text};
    if (const auto field = builder.Object().GetComponent<InputField>()) {
        return {field->TextPart(), field->HintPart()};
    }
    return {LabelOf(builder).Get<Text>()};
}

// The toggle needs its Toggle component and the mark its graphic before this call, since Get
// throws without them.
void AddMark(const Builder& toggle, const Builder& mark, bool when_on = true) {
    toggle.Get<Toggle>().AddMark(mark.Get<Graphic>(), when_on);
}

// The lit panel borrows the corner radius of the resting style so that it covers the same shape.
// Its name "On", directly below the toggle, is also how FitWidth recognises a toggle that looks
// like a button.
Builder LitToggle(const Builder& toggle, const PanelStyle& style) {
    PanelStyle lit = theme::kPrimaryButton;
    lit.radius = style.radius;
    toggle.Panel(style).With<Toggle>();
    AddMark(toggle, Shape(toggle, "On", lit).Fill());
    return toggle;
}

// Makes no "On" child of its own: Toggle and Switch put theirs one level lower, inside "Box" or
// "Track".
Builder PlainToggle(const Builder& parent, std::string name) {
    const Builder toggle = Sized(parent, std::move(name), theme::kFieldWidth, theme::kTouchTarget);
    return toggle.Panel(theme::kFlatButton).With<Toggle>();
}

}  // namespace

// Keeps a plain pointer and owns nothing, so the object must outlive the builder. The conversion
// is implicit, which lets methods here return a SceneObject reference as a Builder.
Builder::Builder(SceneObject& object) : m_object(&object) {
    UiRect::Of(object);
}

Builder Builder::Part(std::string_view path) const {
    if (const auto part = m_object->FindChild(path)) return *part;
    throw std::logic_error(fmt::format("{} has no part {}", m_object->FullPath(), path));
}

Builder Builder::Canvas(int sorting_order, const Ref<Camera>& camera) const {
    auto& canvas = m_object->GetOrAddComponent<engine::Canvas>();
    canvas.SetSortingOrder(sorting_order);
    canvas.SetWorldCamera(camera);
    m_object->SetLayerOfTree(Layers::kUI);
    // A root canvas that fills the view is sized by Canvas::Fit, so its anchors are left alone; a
    // canvas nested in another is stretched over its parent.
    return canvas.FillsView() ? *this : Fill();
}

Builder Builder::WorldCanvas(float scale) const {
    // The pose is read before the canvas exists because Canvas::Fit overwrites it, first when the
    // new canvas fills the view and again when SetMode takes it out of that state. Restoring it
    // any earlier than after SetMode would lose it.
    const Vec3 position = m_object->LocalPosition();
    const Quat rotation = m_object->LocalRotation();
    m_object->GetOrAddComponent<engine::Canvas>().SetMode(CanvasMode::World);
    m_object->SetLocalPosition(position);
    m_object->SetLocalRotation(rotation);
    m_object->SetLocalScale(Vec3(scale));
    return Size(engine::Canvas::kShortSide);
}

Builder Builder::Panel(const PanelStyle& style) const {
    m_object->GetOrAddComponent<engine::Image>().SetStyle(style);
    return *this;
}

Builder Builder::Sprite(const std::string& path) const {
    auto& image = m_object->GetOrAddComponent<engine::Image>();
    // Clears what an earlier Panel may have set on the same image, so that the picture is not
    // drawn with a panel's style.
    image.SetStyle({});
    image.SetKeepsAspect(false);
    image.SetSprite(Resources::Require<Texture>(path));
    return *this;
}

Builder Builder::Clickable() const {
    if (!m_object->GetComponent<Graphic>()) Panel(theme::kFlatButton);
    // An existing graphic may have been made to let rays pass, as Icon does, and the button could
    // then not be hit.
    Get<Graphic>().SetRaycastTarget(true);
    return With<engine::Button>();
}

Builder Builder::Clip() const {
    return With<Mask>();
}

Builder Builder::PassThrough() const {
    Get<Graphic>().SetRaycastTarget(false);
    return *this;
}

Builder Builder::Hidden() const {
    m_object->SetActive(false);
    return *this;
}

// The size is read before the anchors change, because a stretched rectangle gets its size from its
// parent and would lose it when both anchors meet in one point. Offsets count inwards: where the
// anchor is 1, an x of 10 is stored as -10, which is 10 to the left of the right edge.
Builder Builder::At(Align spot, float x, float y) const {
    const Vec2 anchor = Fractions(spot), size = glm::max(Frame().Size(), 0.0f);
    Frame().SetAnchor(anchor);
    Frame().SetPivot(anchor);
    Frame().SetSize(size);
    Frame().SetAnchoredPosition({anchor.x == 1 ? -x : x, anchor.y == 1 ? -y : y});
    return *this;
}

Builder Builder::Width(float width) const {
    // The fit must go, or layout would replace the given width with the content's. The fixed flag
    // tells a column not to stretch the object.
    ItemOf(*this).fit_width = false;
    ItemOf(*this).fixed_width = true;
    Frame().SetSize(Axis::Horizontal, width);
    return *this;
}

Builder Builder::Height(float height) const {
    ItemOf(*this).fit_height = false;
    ItemOf(*this).fixed_height = true;
    Frame().SetSize(Axis::Vertical, height);
    return *this;
}

Builder Builder::Fill(const Insets& insets) const {
    return FillX(insets.left, insets.right).FillY(insets.top, insets.bottom);
}

// Drops a fit if there is one, but adds no LayoutItem just for that. The far offset is measured
// from the parent's right edge, hence the minus: margins of 16 and 8 become {16, -8}.
Builder Builder::FillX(float left, float right) const {
    if (const auto item = m_object->GetComponent<LayoutItem>()) item->fit_width = false;
    Frame().SetSpan(Axis::Horizontal, {0, 1}, {left, -right});
    return *this;
}

Builder Builder::FillY(float top, float bottom) const {
    if (const auto item = m_object->GetComponent<LayoutItem>()) item->fit_height = false;
    // The span runs upwards, so the bottom margin comes first and the top one is negated.
    Frame().SetSpan(Axis::Vertical, {0, 1}, {bottom, -top});
    return *this;
}

Builder Builder::Between(Vec2 min, Vec2 max, const Insets& insets) const {
    // Fill goes first, as it sets the anchors to the whole parent; after SetAnchors it would undo
    // them.
    Fill(insets).Frame().SetAnchors(min, max);
    return *this;
}

Builder Builder::Pivot(float x, float y) const {
    UiRect& rect = Frame();
    // A stretched side keeps its margins; otherwise the new pivot takes the old one's place.
    const Vec2 stretched = glm::notEqual(rect.AnchorMin(), rect.AnchorMax());
    // The factor `stretched` is 1 on an axis whose anchors differ and 0 on the other, so only
    // stretched axes are shifted. With a size delta of -20, moving the pivot from 0.5 to 0 shifts
    // the position by (0 - 0.5) * -20 = 10, and the margins stay as they were.
    const Vec2 shift = (Vec2(x, y) - rect.Pivot()) * rect.SizeDelta() * stretched;
    rect.SetPivot({x, y});
    rect.SetAnchoredPosition(rect.AnchoredPosition() + shift);
    return *this;
}

Builder Builder::Row(float gap) const {
    return Stack(*this, Axis::Horizontal, gap);
}

Builder Builder::Column(float gap) const {
    return Stack(*this, Axis::Vertical, gap);
}

Builder Builder::Grid(Vec2 cell, float gap, int columns) const {
    GridLayout& grid = m_object->GetOrAddComponent<GridLayout>();
    grid.cell_size = cell;
    grid.spacing = Vec2(gap);
    grid.constraint =
        columns > 0 ? GridLayout::Constraint::Columns : GridLayout::Constraint::FitWidth;
    grid.count = columns;
    return *this;
}

// A list keeps its own padding and a field keeps it as the margins of "Area"; anything else must
// already have a row, column or grid, or Get throws. On a field this replaces all four margins,
// including the room that Leading made for its icon, so Leading has to come after it.
Builder Builder::Pad(const Insets& padding) const {
    if (const auto list = m_object->GetComponent<ScrollList>()) {
        list->padding = padding;
    } else if (m_object->GetComponent<InputField>()) {
        Part("Area").Fill(padding);
    } else {
        Get<LayoutGroup>().padding = padding;
    }
    return *this;
}

// A layout group takes precedence over texts, so on a button that has a row this moves the
// children and not the caption.
Builder Builder::Aligned(Align align) const {
    if (const auto group = m_object->GetComponent<LayoutGroup>()) {
        group->align = align;
    } else {
        for (const auto& text : TextsOf(*this)) text->SetAlignment(align);
    }
    return *this;
}

Builder Builder::FitWidth() const {
    ItemOf(*this).fit_width = true;
    // A button that hugs its label needs more air than one that only must not cut it.
    const bool button = m_object->GetComponent<engine::Button>() || m_object->FindChild("On");
    if (button && !m_object->GetComponent<LayoutGroup>()) {
        const Builder label = LabelOf(*this);
        // The larger left margin wins, so the room that Leading made for an icon survives; Leading
        // in turn keeps the right margin, and the two may come in either order.
        label.FillX(std::max(label.Frame().OffsetMin().x, theme::kPadding), theme::kPadding);
    }
    return *this;
}

Builder Builder::FitHeight() const {
    // A control that fits its label stays high enough for a finger.
    const bool control = m_object->GetComponent<Control>() && m_object->FindChild("Label");
    // Assigned both ways, so this can also switch a fit off. The label has to exist by now to
    // count; Fit calls FitWidth first, which creates it for a button.
    ItemOf(*this).fit_height = !control || m_object->GetComponent<LayoutGroup>();
    return *this;
}

Builder Builder::Flex(float share) const {
    ItemOf(*this).flex = share;
    return *this;
}

Builder Builder::Floating() const {
    ItemOf(*this).ignored = true;
    return *this;
}

Builder Builder::Child(std::string name) const {
    return m_object->AddChild(std::move(name));
}

// In a row the line is upright, 1 wide and as high as an icon. Otherwise only the height is fixed,
// which leaves a column free to stretch the line to its full width.
Builder Builder::Rule() const {
    const auto stack = m_object->GetComponent<StackLayout>();
    const Builder rule = Shape(*this, "Rule", {theme::kFaintLine});
    if (stack && stack->direction == Axis::Horizontal) return rule.Size(1, theme::kIconSize);
    return rule.Height(1);
}

Builder Builder::Scrim(std::string name) const {
    return Child(std::move(name)).Fill().Panel({theme::kScrim});
}

Builder Builder::Text(std::string name, std::string_view text, const TextStyle& style) const {
    return Child(std::move(name)).AsText(text, style);
}

Builder Builder::AsText(std::string_view text, const TextStyle& style) const {
    auto& label = Add<engine::Text>();
    label.SetStyle(style);
    label.SetText(text);
    // Measured with the format that the style has just set, so the object has its proper size at
    // once and need not wait for a layout.
    Frame().SetSize(MeasureText(text, label.Format()));
    return Fit();
}

Builder Builder::Image(std::string name, const std::string& path) const {
    const Builder child = Child(std::move(name));
    auto& image = child.Add<engine::Image>();
    image.SetKeepsAspect(true);
    // Without a picture there is no size to take over, so the child keeps the one it was created
    // with.
    if (path.empty()) return child;
    image.SetSprite(Resources::Require<Texture>(path));
    child.Frame().SetSize(image.GetSprite()->Size());
    return child;
}

// Unlike Image, leaves the child's size as it is, whatever the texture measures.
Builder Builder::RawImage(std::string name, const std::string& path) const {
    const Builder child = Child(std::move(name));
    auto& image = child.Add<engine::RawImage>();
    if (!path.empty()) image.SetTexture(Resources::Require<Texture>(path));
    return child;
}

Builder Builder::Icon(std::string name, const std::string& icon) const {
    // A bare name such as "check" becomes "icons/check", while a name with a slash is used as it
    // stands.
    const std::string path = icon.find('/') == icon.npos ? "icons/" + icon : icon;
    return Image(std::move(name), path).Size(theme::kIconSize).Tint(theme::kText).PassThrough();
}

Builder Builder::Button(std::string name) const {
    return Child(std::move(name)).AsButton();
}

Builder Builder::AsButton() const {
    // Set on the rectangle directly, so that a column may still stretch the button.
    Frame().SetSize({theme::kButtonWidth, theme::kControlHeight});
    return Panel(theme::kButton).With<engine::Button>();
}

Builder Builder::IconButton(std::string name, const std::string& icon) const {
    const Builder button = Button(std::move(name)).Size(theme::kIconButtonSize);
    // Panel restyles the image that Button has already added. The chain ends in the icon's
    // builder, which is why the button is returned separately.
    button.Panel(theme::kRoundButton).Icon("Icon", icon);
    return button;
}

// The lit square and the check are both marks of the same toggle and change together. The check is
// 4 smaller than the box, 22 in 26. Rays pass through the box and its marks, so the toggle's own
// panel is what gets hit.
Builder Builder::Toggle(std::string name) const {
    const Builder toggle = PlainToggle(*this, std::move(name));
    const Builder box = Shape(toggle, "Box", {theme::kField.fill, 6, theme::kHairline});
    box.Size(kCheckBox).At(Align::Left, theme::kSmallGap + 3);
    AddMark(toggle, Shape(box, "On", {theme::kAccent, 6, theme::kPrimaryButton.border}).Fill());
    AddMark(toggle, box.Icon("Check", "check").Size(kCheckBox - 4));
    LabelOf(toggle).FillX(theme::kTouchTarget + 2, theme::kGap).Aligned(Align::Left);
    return toggle;
}

Builder Builder::Switch(std::string name) const {
    const Builder toggle = PlainToggle(*this, std::move(name));
    const Builder track =
        Shape(toggle, "Track", {theme::kField.fill, theme::kRound, theme::kHairline});
    track.Size(kSwitch.x, kSwitch.y).At(Align::Right, theme::kSmallGap);
    const PanelStyle lit{theme::kAccent, theme::kRound, theme::kPrimaryButton.border};
    AddMark(toggle, Shape(track, "On", lit).Fill());
    // (28 - 22) / 2 = 3, so a knob keeps the same gap to the end of the track as above and below.
    const float margin = (kSwitch.y - kKnob) / 2;
    // Nothing slides: there is one knob at each end, and each is registered as the mark of one
    // state.
    for (const bool on : {false, true}) {
        const Builder knob = Shape(track, on ? "KnobOn" : "KnobOff",
                                   {on ? theme::kText : theme::kQuietText, theme::kRound});
        AddMark(toggle, knob.Size(kKnob).At(on ? Align::Right : Align::Left, margin), on);
    }
    LabelOf(toggle).FillX(theme::kSmallGap, kSwitch.x + kTextMargin).Aligned(Align::Left);
    return toggle;
}

// The size is only a starting point that a row or column may change, whereas IconToggle fixes its
// own to stay round.
Builder Builder::Chip(std::string name) const {
    const Builder chip = Sized(*this, std::move(name), theme::kButtonWidth, theme::kControlHeight);
    return LitToggle(chip, theme::kButton);
}

Builder Builder::IconToggle(std::string name, const std::string& icon) const {
    const Builder toggle = Child(std::move(name)).Size(theme::kIconButtonSize);
    LitToggle(toggle, theme::kRoundButton).Icon("Icon", icon);
    return toggle;
}

Builder Builder::Slider(std::string name, float min, float max, float value) const {
    const Builder root = Sized(*this, std::move(name), theme::kFieldWidth, theme::kTouchTarget);
    const Builder track = Shape(root, "Track", {theme::kFaintLine, theme::kRound});
    // The track ends 12 short of the root on both sides, half the handle's 24, so a handle centred
    // on either end still lies within the root.
    track.Height(kTrack).FillX(kHandle / 2, kHandle / 2);
    const Builder fill = Shape(track, "Fill", {theme::kGold, theme::kRound}).Fill();
    const Builder handle = Shape(track, "Handle", {theme::kText, theme::kRound, theme::kGold, 2});
    // The visible parts let rays through, and the track is only 4 high. The clear panel makes the
    // whole root respond to the pointer.
    auto& slider = root.Panel({colors::kClear}).Add<engine::Slider>();
    slider.SetParts(track.Frame(), fill.Frame(), handle.Size(kHandle).Frame());
    slider.SetFace(handle.Get<Graphic>());
    slider.SetRange(min, max);
    slider.SetValueQuiet(value);
    return root;
}

Builder Builder::Field(std::string name) const {
    const Builder root = Sized(*this, std::move(name), theme::kFieldWidth, theme::kControlHeight);
    // The clipping sits on "Area" and not on the root, so long text is cut at the margins and not
    // at the border.
    const Builder area = root.Panel(theme::kField).Child("Area").Clip();
    area.Fill({kTextMargin, theme::kSmallGap});
    const Builder text = area.Text("Text").Fill();
    const Builder hint = area.Text("Hint").Fill().Tint(WithAlpha(theme::kQuietText, 0.8f));
    hint.Overflowing(Overflow::Ellipsis);
    root.Add<InputField>().SetParts(text.Get<engine::Text>(), hint.Get<engine::Text>());
    // Has to follow SetParts: the alignment reaches both texts through the InputField, and without
    // one TextsOf would add a "Label" instead.
    return root.Aligned(Align::Left);
}

Builder Builder::Dropdown(std::string name, const std::vector<std::string>& options) const {
    return Child(std::move(name)).AsDropdown(options);
}

Builder Builder::AsDropdown(const std::vector<std::string>& options) const {
    Frame().SetSize({theme::kFieldWidth, theme::kControlHeight});
    const Builder label = LabelOf(Panel(theme::kButton)).Aligned(Align::Left);
    // The right margin leaves room for the arrow, which is placed further down.
    label.FillX(kTextMargin, kSmallIcon + theme::kGap);
    const Builder picture = Image("Picture").Size(theme::kIconSize).PassThrough();
    picture.At(Align::Left, kTextMargin - 2);
    Icon("Arrow", "chevron_down").Size(kSmallIcon).At(Align::Right, 10).Tint(theme::kGold);

    auto& dropdown = Add<engine::Dropdown>();
    dropdown.SetCaption(label.Get<engine::Text>(), picture.Get<engine::Image>());
    std::vector<engine::Dropdown::Option> all;
    all.reserve(options.size());
    for (const std::string& text : options) all.push_back({text});
    dropdown.SetOptions(std::move(all));
    return *this;
}

Builder Builder::AsScroll(Axis axis) const {
    const Builder content = Furnish(Add<ScrollView>(), axis).Content();
    // Lets the content grow along the scrolling axis with the layout it is given. AsList goes
    // straight to Furnish and sets no such fit.
    axis == Axis::Vertical ? content.FitHeight() : content.FitWidth();
    return *this;
}

Builder Builder::Furnish(ScrollView& view, Axis axis) const {
    view.horizontal = axis == Axis::Horizontal;
    view.vertical = axis == Axis::Vertical;
    // The gaps between the rows must take a drag too.
    if (!m_object->GetComponent<Graphic>()) Panel({colors::kClear});
    const Builder viewport = Child("Viewport").Pivot(0, 1).Fill().Clip();
    // Anchored and pivoted at the top left, so the content grows downwards or to the right. At
    // must precede FillX or FillY, since it would collapse the stretched axis again.
    const Builder content = viewport.Child("Content").At(Align::TopLeft);
    content.Frame().SetSizeDelta({});
    view.vertical ? content.FillX() : content.FillY();
    const Builder thumb = Shape(viewport, "Thumb", {theme::kGold, theme::kRound});
    thumb.Get<Graphic>().SetEnabled(false);
    view.SetParts(viewport.Frame(), content.Frame(), thumb.Get<Graphic>());
    return *this;
}

Builder Builder::Label(std::string_view text) const {
    LabelOf(*this).Get<engine::Text>().SetText(text);
    return *this;
}

Builder Builder::Leading(const std::string& icon) const {
    const Builder picture = Icon("Icon", icon).Size(kSmallIcon).At(Align::Left, kTextMargin - 2);
    const bool field = bool(m_object->GetComponent<InputField>());
    if (field) picture.Tint(theme::kQuietText);
    const Builder text = field ? Part("Area") : LabelOf(*this);
    // Moves only the left edge, to 16 + 24 plus a small gap, and passes the current right margin
    // back in. OffsetMax is negative for an inset, hence the minus.
    text.FillX(kTextMargin + kSmallIcon + theme::kSmallGap, -text.Frame().OffsetMax().x);
    return *this;
}

Builder Builder::Primary() const {
    PanelStyle style = theme::kPrimaryButton;
    // Keeps the corners it has, so a round icon button stays round. The object must have an image
    // already.
    style.radius = Get<engine::Image>().Style().radius;
    return Panel(style);
}

Builder Builder::Flat() const {
    return Panel({colors::kClear, Get<engine::Image>().Style().radius});
}

Builder Builder::Style(const TextStyle& style) const {
    const auto texts = TextsOf(*this);
    for (const auto& text : texts) {
        // Only the main text takes the style's colour. A field's hint gets the font and size but
        // keeps its own, quieter colour.
        text->SetStyle({style.font, style.size, text == texts[0] ? style.color : text->GetColor()});
    }
    return *this;
}

Builder Builder::Tint(Color color) const {
    Get<Graphic>().SetColor(color);
    return *this;
}

Builder Builder::Overflowing(Overflow overflow) const {
    // For a field this reaches the typed text and not the hint, which is why Field sets the hint's
    // overflow on the hint itself.
    TextsOf(*this).front()->SetOverflow(overflow);
    return *this;
}

Builder Builder::Hint(std::string_view text) const {
    Get<InputField>().HintPart()->SetText(text);
    return *this;
}

Builder Builder::Masked() const {
    Get<InputField>().SetMasked(true);
    return *this;
}

Builder Builder::On() const {
    Get<engine::Toggle>().SetOnQuiet(true);
    return *this;
}

// Works on whichever control the object has, so it must come after the call that makes the
// control.
Builder Builder::Disabled() const {
    Get<Control>().SetInteractable(false);
    return *this;
}

}  // namespace atlas::engine::ui
