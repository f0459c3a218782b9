/*
 * Sizes and places rectangles in stacks and grids, one axis at a time. ArrangeNow climbs to the
 * outermost enclosing group and walks down from there; at each object ArrangeAlong first fits its
 * own size, then lets its group place the children, then descends. A group's Plan computes a start
 * and a length for each item, and Arrange applies them if they differ from the last plan for that
 * axis. ContentLength answers the opposite question, how much room the content wants, and can
 * recurse through nested groups.
 */
#include "engine/ui/layout/layout.h"

#include "engine/ui/text/text.h"

namespace atlas::engine {
namespace {

// A missing or disabled item is replaced by a shared default one, so callers need no null check.
const LayoutItem& ItemOf(const UiRect& rect) {
    static const LayoutItem kPlain;
    const Ref<LayoutItem> item = rect.GetComponent<LayoutItem>();
    return item && item->Enabled() ? *item : kPlain;
}

Ref<LayoutGroup> GroupOf(const SceneObject& object) {
    const Ref<LayoutGroup> group = object.GetComponent<LayoutGroup>();
    return group && group->Enabled() ? group : nullptr;
}

bool Fits(const LayoutItem& item, Axis axis) {
    return axis == Axis::Horizontal ? item.fit_width : item.fit_height;
}

bool IsStretched(const UiRect& rect, Axis axis) {
    return rect.AnchorMin()[Index(axis)] != rect.AnchorMax()[Index(axis)];
}

float LengthOf(const Text& text, Axis axis) {
    return axis == Axis::Horizontal ? text.PreferredWidth() : text.PreferredHeight();
}

/// The length that it takes when nothing stretches it.
float PreferredLength(const UiRect& rect, Axis axis) {
    const SceneObject& object = rect.Object();
    // Without fitting, the current size is the answer. With it, a group's content comes first,
    // then the object's own text, then a stretched label, and the current size if there is none of
    // these.
    if (!Fits(ItemOf(rect), axis)) return rect.Size()[Index(axis)];
    if (const auto group = GroupOf(object)) return group->ContentLength(axis);
    if (const auto text = object.GetComponent<Text>()) return LengthOf(*text, axis);
    // A label that is stretched over it, as a button's is, keeps its margins.
    for (int i = 0; i < object.ChildCount(); ++i) {
        const auto label = object.Child(i).GetComponent<Text>();
        if (!label || !IsStretched(label->Frame(), axis)) continue;
        // The size delta of a stretched label is negative by its margins: a text of 100 with a
        // delta of -16 asks for 116.
        return LengthOf(*label, axis) - label->Frame().SizeDelta()[Index(axis)];
    }
    return rect.Size()[Index(axis)];
}

void ArrangeAlong(SceneObject& object, Axis axis, bool in_group) {
    if (const auto item = object.GetComponent<LayoutItem>(); item && Fits(*item, axis)) {
        UiRect& rect = UiRect::Of(object);
        // A child in a group gets its length from the group's plan, and a stretched one from its
        // anchors; setting it here as well would compete with them.
        if ((!in_group || item->ignored) && !IsStretched(rect, axis)) {
            const float length = PreferredLength(rect, axis);
            if (length != rect.Size()[Index(axis)]) rect.SetSize(axis, length);
        }
    }
    if (object.ChildCount() == 0) return;
    const Ref<LayoutGroup> group = GroupOf(object);
    if (group) group->Arrange(axis);
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).ActiveSelf()) ArrangeAlong(object.Child(i), axis, bool(group));
    }
}

float Gaps(int items, float spacing) {
    return std::max(0, items - 1) * spacing;
}

}  // namespace

void ArrangeNow(SceneObject& root) {
    // What lies in a row or grid gets its size from there.
    if (root.ActiveSelf() && root.Parent() && GroupOf(*root.Parent())) {
        return ArrangeNow(*root.Parent());
    }
    // Widths first: the height of a text depends on where it wraps.
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) ArrangeAlong(root, axis, false);
}

std::vector<Ref<UiRect>> LayoutGroup::Items() const {
    std::vector<Ref<UiRect>> items;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        const SceneObject& child = Object().Child(i);
        if (!child.ActiveSelf() || child.Doomed()) continue;
        Ref<UiRect> rect = child.GetComponent<UiRect>();
        // An ignored child takes no place or gap here; ArrangeAlong still fits its size.
        if (rect && !ItemOf(*rect).ignored) items.push_back(std::move(rect));
    }
    return items;
}

float LayoutGroup::Room(Axis axis) const {
    return (UiRect::Of(Object()).Size() - padding.Total())[Index(axis)];
}

float LayoutGroup::StartOf(Axis axis, float length) const {
    const float spare = Room(axis) - length;
    // Starts count from the left edge or down from the top, hence the reversed vertical fraction.
    // With 80 to spare and a fraction of 0.5, the content begins 40 after the padding.
    return axis == Axis::Horizontal ? padding.left + spare * Fractions(align).x
                                    : padding.top + spare * (1 - Fractions(align).y);
}

void LayoutGroup::Arrange(Axis axis) {
    std::vector<Span> plan = Plan(axis);
    if (plan == m_applied[Index(axis)]) return;
    for (const auto& [child, start, length] : plan) {
        if (axis == Axis::Horizontal) {
            child->SetSpan(axis, Vec2(0), {start, start + length});
        } else {
            // Anchored to the top with y growing upwards, a start of 10 and a length of 30 become
            // the span from -40 to -10.
            child->SetSpan(axis, Vec2(1), {-start - length, -start});
        }
        // Exactly, or the next plan would start from a length that differs in its last digit.
        child->SetSize(axis, length);
    }
    m_applied[Index(axis)] = std::move(plan);
}

// Tells whether the stack decides the child's length: along its direction for flexible children,
// across it when stretching, unless the item's size is fixed.
bool StackLayout::Sizes(const UiRect& child, Axis axis) const {
    const LayoutItem& item = ItemOf(child);
    if (axis == direction) return item.flex > 0;
    return stretch && !(axis == Axis::Horizontal ? item.fixed_width : item.fixed_height);
}

float StackLayout::ContentLength(Axis axis) const {
    const std::vector<Ref<UiRect>> items = Items();
    // The gaps count flexible children too, although their length may be skipped below.
    float length = axis == direction ? Gaps(items.size(), spacing) : 0;
    for (const Ref<UiRect>& child : items) {
        // A length that the stack gave the child itself says nothing about what it needs.
        if (axis == direction && Sizes(*child, axis) && !Fits(ItemOf(*child), axis)) continue;
        const float own = PreferredLength(*child, axis);
        length = axis == direction ? length + own : std::max(length, own);
    }
    return length + padding.Total()[Index(axis)];
}

std::vector<LayoutGroup::Span> StackLayout::Plan(Axis axis) const {
    const float room = Room(axis);
    std::vector<Span> plan;
    for (const Ref<UiRect>& child : Items()) {
        const float given = axis == direction ? 0 : room;
        // A flexible child starts at 0 along the stack and grows from the spare room; across it, a
        // stretched child takes all the room.
        plan.push_back({child, 0, Sizes(*child, axis) ? given : PreferredLength(*child, axis)});
    }
    if (axis != direction) {
        for (Span& span : plan) span.start = StartOf(axis, span.length);
        return plan;
    }

    // Flexible children share what is left over; if a row is too full, its texts give way.
    const auto gives_way = [&](const UiRect& child) {
        return axis == Axis::Horizontal && ItemOf(child).fit_width && child.GetComponent<Text>();
    };
    float spare = room - Gaps(plan.size(), spacing);
    for (const Span& span : plan) spare -= span.length;
    const auto share = [&](const Span& span) {
        return spare >= 0 ? ItemOf(*span.child).flex : gives_way(*span.child) ? span.length : 0;
    };
    float shares = 0, total = Gaps(plan.size(), spacing);
    for (const Span& span : plan) shares += share(span);
    for (Span& span : plan) {
        // Room 310 with two gaps of 10, a child of 80 and flex 1 and 2 leaves 210, shared as 70
        // and 140. When too full, fitting texts in a row shrink by their length: 90 and 60 in a
        // room of 100 become 60 and 40. Other children keep theirs.
        if (shares > 0) span.length = std::max(0.0f, span.length + spare * share(span) / shares);
        total += span.length;
    }
    float start = StartOf(axis, total);
    // Each child takes the running start, which then moves on by its length and one gap.
    for (Span& span : plan) span.start = std::exchange(start, start + span.length + spacing);
    return plan;
}

IVec2 GridLayout::Shape(int items) const {
    const auto needed = [&](int lines) { return (items + lines - 1) / lines; };
    int columns = std::max(1, count);
    if (constraint == Constraint::Rows) {
        // Here count means rows: 7 items in 3 rows need 3 columns. The minimum of 1 keeps an empty
        // grid from dividing by zero below.
        columns = std::max(1, needed(columns));
    } else if (constraint == Constraint::FitWidth) {
        constexpr float kSlack = 0.01f;
        const float step = std::max(1.0f, cell_size.x + spacing.x);
        // The last column needs no gap after it, so one spacing is added to the room: 230 with
        // cells of 50 and gaps of 10 gives 240 / 60, or 4 columns. The slack keeps a rounding
        // error from losing the last one.
        columns =
            std::max(1, static_cast<int>((Room(Axis::Horizontal) + spacing.x + kSlack) / step));
    }
    // Columns are cut down to the number of items, so a short single row is aligned by its real
    // width.
    return {std::min(columns, std::max(1, items)), needed(columns)};
}

float GridLayout::ContentLength(Axis axis) const {
    const int i = Index(axis), cells = Shape(Items().size())[i];
    return cells * cell_size[i] + Gaps(cells, spacing[i]) + padding.Total()[i];
}

std::vector<LayoutGroup::Span> GridLayout::Plan(Axis axis) const {
    const std::vector<Ref<UiRect>> items = Items();
    const int i = Index(axis), columns = Shape(items.size()).x;
    // ContentLength includes the padding, but StartOf adds it itself, so it is taken off first.
    const float first = StartOf(axis, ContentLength(axis) - padding.Total()[i]);
    std::vector<Span> plan;
    for (int n = 0; const Ref<UiRect>& child : items) {
        // Cells fill row by row: with 3 columns, item 4 lands in column 1 of row 1, counted from
        // 0.
        const IVec2 cell(n % columns, n / columns);
        plan.push_back({child, first + cell[i] * (cell_size[i] + spacing[i]), cell_size[i]});
        ++n;
    }
    return plan;
}

}  // namespace atlas::engine
