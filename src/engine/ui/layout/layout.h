#pragma once

#include "engine/ui/canvas/ui_rect.h"

namespace atlas::engine {

/// Arranges the rows, grids and fitted rectangles of this tree now, not just before it is drawn.
void ArrangeNow(SceneObject& root);

/// How an object takes part in layout.
class LayoutItem : public Component {
public:
    /// Sizes the rectangle to its text, or to what its row, column or grid holds. It has no effect
    /// along an axis on which anchors or the parent's layout stretch the rectangle.
    bool fit_width = false, fit_height = false;
    /// Its share of the room left over along its row or column. With 0 it keeps its own length.
    float flex = 0;
    /// A column that stretches its children leaves this one's width alone; likewise a row.
    bool fixed_width = false, fixed_height = false;
    /// The parent's row, column or grid passes it over.
    bool ignored = false;
};

/// Places its object's active children. It sets their anchors to the top left, and moves them only
/// when the arrangement changes, so that a child which code has moved since then stays there.
class LayoutGroup : public Component {
public:
    Insets padding;
    /// Where the children gather when there is room to spare.
    Align align = Align::TopLeft;

    /// The length that just holds the children and the padding.
    virtual float ContentLength(Axis axis) const = 0;
    void Arrange(Axis axis);

protected:
    /// A child's extent along one axis, from the left or from the top.
    struct Span {
        Ref<UiRect> child;
        float start = 0, length = 0;
        bool operator==(const Span&) const = default;
    };

    virtual std::vector<Span> Plan(Axis axis) const = 0;
    std::vector<Ref<UiRect>> Items() const;
    /// Where content of this length starts.
    float StartOf(Axis axis, float length) const;
    float Room(Axis axis) const;

private:
    std::vector<Span> m_applied[2];
};

/// A row, from the left, or a column, from the top.
class StackLayout : public LayoutGroup {
public:
    Axis direction = Axis::Vertical;
    float spacing = 0;
    /// Makes the children as broad as the stack.
    bool stretch = false;

    float ContentLength(Axis axis) const override;

private:
    /// Whether it decides that child's length.
    bool Sizes(const UiRect& child, Axis axis) const;
    std::vector<Span> Plan(Axis axis) const override;
};

/// Cells of one size, filled row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    enum class Constraint { FitWidth, Columns, Rows };

    Vec2 cell_size{100};
    Vec2 spacing;
    Constraint constraint = Constraint::FitWidth;
    /// How many columns or rows the constraint fixes.
    int count = 1;

    float ContentLength(Axis axis) const override;

private:
    std::vector<Span> Plan(Axis axis) const override;
    /// Columns and rows.
    IVec2 Shape(int items) const;
};

}  // namespace atlas::engine
