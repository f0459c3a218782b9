#pragma once

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/scroll_list.h"
#include "engine/ui/text/text.h"
#include "engine/ui/theme.h"

namespace atlas::engine::ui {

/// Builds themed UI on a scene object, dormant or live. A call that takes a name makes a child and
/// returns the builder of that child; any other changes this object and returns its builder again.
///
///     void BuildLoginForm(ui::Builder form) {
///         form.Panel(theme::kDialog).Width(theme::kDialogWidth).Column().Pad().FitHeight();
///         form.Text("Title", "登录", theme::kTitle);
///         form.Field("pwd").Hint("密码").Masked();
///         form.Button("LoginButton").Label("登录").Primary();
///     }
///
/// A new object stands at its parent's centre, at a size that suits its kind.
class Builder {
public:
    /// Gives the object a rectangle if it has none.
    Builder(SceneObject& object);

    SceneObject& Object() const { return *m_object; }
    UiRect& Frame() const { return UiRect::Of(*m_object); }
    /// The object's component; throws when it has none.
    template <class T>
    T& Get() const {
        return *m_object->GetComponent<T>();
    }
    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return m_object->AddComponent<T>(std::forward<Args>(args)...);
    }
    /// Adds a component and goes on building.
    template <class T>
    Builder With() const {
        Add<T>();
        return *this;
    }
    /// The builder of an object below, by its path; throws when there is none.
    Builder Part(std::string_view path) const;

    // What this object is.

    /// An overlay, or with a camera that camera's canvas. Puts the tree on the UI layer.
    Builder Canvas(int sorting_order = 0, const Ref<Camera>& camera = nullptr) const;
    /// A canvas in the scene, each of whose units is `scale` world units.
    Builder WorldCanvas(float scale) const;
    /// A rounded background, which stops rays. On a control it replaces the look.
    Builder Panel(const PanelStyle& style = theme::kPanel) const;
    /// Gives it an image that shows this picture of the package, stretched.
    Builder Sprite(const std::string& path) const;
    /// Makes it a button, with whatever image it has for a face.
    Builder Clickable() const;
    /// Clips what is below it.
    Builder Clip() const;
    /// Rays pass through its own graphic.
    Builder PassThrough() const;
    Builder Hidden() const;

    // Where it stands.

    /// Anchors it by that spot to the same spot of the parent, `x` and `y` inwards from the edges
    /// (rightwards and upwards from the middle).
    Builder At(Align spot, float x = 0, float y = 0) const;
    Builder Size(float width, float height) const { return Width(width).Height(height); }
    Builder Size(float side) const { return Size(side, side); }
    Builder Width(float width) const;
    Builder Height(float height) const;
    /// Stretches it between the parent's edges. After `At`, one axis alone makes a bar.
    Builder Fill(const Insets& insets = {}) const;
    Builder FillX(float left = 0, float right = 0) const;
    Builder FillY(float top = 0, float bottom = 0) const;
    /// Stretches it between two points, given as fractions of the parent from the bottom left.
    Builder Between(Vec2 min, Vec2 max, const Insets& insets = {}) const;
    Builder Pivot(float x, float y) const;

    // How its children stand.

    /// From the left, each child at its own size and centred in height.
    Builder Row(float gap = theme::kGap) const;
    /// From the top, each child as wide as the column unless it was given a width.
    Builder Column(float gap = theme::kGap) const;
    /// With 0 columns, as many as fit.
    Builder Grid(Vec2 cell, float gap = theme::kGap, int columns = 0) const;
    /// The padding of its row, column, grid or list.
    Builder Pad(const Insets& padding = theme::kPadding) const;
    /// The alignment of its row, column or grid; else of its text, field or label.
    Builder Aligned(Align align) const;
    /// Sizes it to its row, column, grid or text; a button to its label.
    Builder Fit() const { return FitWidth().FitHeight(); }
    Builder FitWidth() const;
    Builder FitHeight() const;
    /// Takes this share of the room left in the parent's row or column.
    Builder Flex(float share = 1) const;
    /// Keeps its own anchors inside a row, column or grid.
    Builder Floating() const;

    // Children.

    /// An empty rectangle.
    Builder Child(std::string name) const;
    /// Takes up the room left in a row or column.
    Builder Spacer() const { return Child("Spacer").Size(0).Flex(); }
    /// A hairline across a column, or down a row.
    Builder Rule() const;
    /// Dims the whole parent and stops rays: the ground of a dialog.
    Builder Scrim(std::string name) const;
    /// Fits its text until it is given a size or stretched.
    Builder Text(std::string name, std::string_view text = {},
                 const TextStyle& style = theme::kBody) const;
    /// A picture of the package, undistorted and at its own size; an empty path leaves it blank.
    Builder Image(std::string name, const std::string& path = {}) const;
    Builder RawImage(std::string name, const std::string& path = {}) const;
    /// The picture "icons/<icon>" (or any path with a "/"), in the text colour. Rays pass it.
    Builder Icon(std::string name, const std::string& icon) const;
    /// Its parts are "Label" and "Icon", once it has been given them.
    Builder Button(std::string name) const;
    /// A round button whose part "Icon" shows the icon.
    Builder IconButton(std::string name, const std::string& icon) const;
    /// A check box, with its label to the right.
    Builder Toggle(std::string name) const;
    /// A toggle drawn as a switch, with its label to the left.
    Builder Switch(std::string name) const;
    /// Toggles that look like the two kinds of button, and turn cinnabar while they are on.
    Builder Chip(std::string name) const;
    Builder IconToggle(std::string name, const std::string& icon) const;
    Builder Slider(std::string name, float min = 0, float max = 1, float value = 0) const;
    /// Its text and hint lie in the part "Area"; `Pad` sets the margins around that.
    Builder Field(std::string name) const;
    Builder Dropdown(std::string name, const std::vector<std::string>& options = {}) const;
    /// A scroll view with the parts "Viewport" and "Viewport/Content". The content spans the view
    /// across the axis, and along it fits the row, column or grid that it is given.
    Builder Scroll(std::string name, Axis axis = Axis::Vertical) const {
        return Child(std::move(name)).AsScroll(axis);
    }
    template <class T = ScrollList>
    Builder List(std::string name, Axis axis = Axis::Vertical, float gap = 0) const {
        return Child(std::move(name)).AsList<T>(axis, gap);
    }
    /// The content of this scroll view.
    Builder Content() const { return Part("Viewport/Content"); }

    // The same on this very object, for a template whose root is the control.

    Builder AsText(std::string_view text = {}, const TextStyle& style = theme::kBody) const;
    Builder AsButton() const;
    Builder AsDropdown(const std::vector<std::string>& options = {}) const;
    Builder AsScroll(Axis axis = Axis::Vertical) const;
    template <class T = ScrollList>
    Builder AsList(Axis axis = Axis::Vertical, float gap = 0) const {
        T& list = Add<T>();
        list.spacing = gap;
        return Furnish(list, axis);
    }

    // Details.

    /// The caption of a button or toggle.
    Builder Label(std::string_view text) const;
    /// An icon before a button's label or a field's text.
    Builder Leading(const std::string& icon) const;
    /// Cinnabar, for the one action that a screen is about.
    Builder Primary() const;
    /// No background until the pointer is on it.
    Builder Flat() const;
    /// The style of its text, label or field.
    Builder Style(const TextStyle& style) const;
    /// The colour of its own graphic.
    Builder Tint(Color color) const;
    Builder Overflowing(Overflow overflow) const;
    Builder Hint(std::string_view text) const;
    Builder Masked() const;
    /// Turns its toggle on.
    Builder On() const;
    Builder Disabled() const;

private:
    Builder Furnish(ScrollView& view, Axis axis) const;

    SceneObject* m_object;
};

}  // namespace atlas::engine::ui
