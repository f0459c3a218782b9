/*
 * Paints pictures, panels and gradients into their object's rectangle, and decides which points of
 * an image stop rays. `Paint` and `Covers` both start from `PictureRect`, so the hit area follows
 * the picture as drawn. The fill lives in the graphic's colour, while `m_style.fill` keeps the
 * value last set through `SetStyle` as the reference for fading the border.
 */
#include "engine/ui/canvas/image.h"

#include "engine/render/materials/texture.h"
#include "engine/scene/resources.h"
#include "engine/ui/paint/painter.h"

namespace atlas::engine {
namespace {

// Alpha-blends two unmultiplied colours. Two alphas of 0.5 give 0.5 + 0.25 = 0.75, with the top
// weighing twice as much as the bottom. The check avoids dividing by a zero alpha.
Color Over(Color top, Color bottom) {
    const float below = bottom.a * (1 - top.a), alpha = top.a + below;
    return alpha > 0 ? Color((Vec3(top) * top.a + Vec3(bottom) * below) / alpha, alpha) : bottom;
}

/// Where a point along a sliced side falls in the picture, as a fraction.
float Unsliced(float at, float length, Vec2 margins, float scale, float pixels) {
    // Margins of 10 at scale 2 on a side of 100, for a picture of 40 pixels, are drawn 20 wide if
    // `FitMargins` leaves them alone. Then 10 maps to 10 / 20 * 10 / 40 = 0.125, and 50 to the
    // middle, 0.5. The strict comparisons keep a margin of zero from being divided by.
    const Vec2 drawn = Painter::FitMargins(margins * scale, length);
    if (at < drawn.x) return at / drawn.x * margins.x / pixels;
    if (length - at < drawn.y) return 1 - (length - at) / drawn.y * margins.y / pixels;
    const float middle = Clamp01((at - drawn.x) / (length - drawn.x - drawn.y));
    return (margins.x + middle * (pixels - margins.x - margins.y)) / pixels;
}

}  // namespace

Sprite LoadSprite(const std::string& path) {
    return Resources::Load<Texture>(path);
}

PanelStyle Image::Style() const {
    PanelStyle style = m_style;
    style.fill = GetColor();
    return style;
}

void Image::SetStyle(const PanelStyle& style) {
    Assign(m_style, style);
    SetColor(style.fill);
}

void Image::SetSlices(const Insets& margins, float scale) {
    m_slices = margins;
    m_sliceScale = scale;
    Invalidate();
}

Rect Image::PictureRect() const {
    const Rect rect = Frame().LocalRect();
    if (!m_sprite || !m_keepsAspect) return rect;
    const Vec2 pixels = m_sprite->Size(), scale = rect.Size() / pixels;
    // The smaller ratio fits both sides: 200 by 100 pixels in a square of 100 gives ratios 0.5 and
    // 1, so it is drawn 100 by 50.
    const Vec2 half = pixels * std::min(scale.x, scale.y) * 0.5f;
    return Rect::FromCorners(rect.Center() - half, rect.Center() + half);
}

bool Image::Covers(Vec2 local) const {
    if (m_alphaHitThreshold <= 0) return Graphic::Covers(local);
    const Rect rect = PictureRect();
    if (!rect.Contains(local)) return false;
    if (DistanceToRounded(local - rect.Center(), rect.Size() * 0.5f, m_style.radius) > 0)
        return false;
    // With no pixels to sample, everything inside the rounded outline counts as solid.
    if (!m_sprite || m_sprite->Pixels().Empty()) return true;
    const Vec2 at = local - rect.Min(), pixels = m_sprite->Size();
    const Vec2 uv(
        Unsliced(at.x, rect.width, {m_slices.left, m_slices.right}, m_sliceScale, pixels.x),
        Unsliced(at.y, rect.height, {m_slices.bottom, m_slices.top}, m_sliceScale, pixels.y));
    return m_sprite->Pixels().Sample(uv).a >= m_alphaHitThreshold;
}

void Image::Paint(Painter& painter) {
    // A bare frame that is still waiting for its picture is no white box.
    if (!m_sprite && m_keepsAspect && Style() == PanelStyle{}) return;
    const Rect rect = PictureRect();
    if (!m_sprite) {
        // The wash is laid over, not multiplied in, so that it shows even on a panel whose fill is
        // clear.
        painter.FillRounded(rect, m_style.radius, Over(Wash(), GetColor()));
    } else if (m_slices.Total() != Vec2()) {
        painter.DrawSliced(rect, m_sprite, m_slices, m_sliceScale, WashedColor());
    } else if (m_style.radius > 0) {
        painter.DrawRounded(rect, m_sprite, m_style.radius, WashedColor());
    } else {
        painter.Draw(rect, m_sprite, WashedColor());
    }
    // The hairline fades with the fill, and brightens under the pointer.
    Color border = m_style.border;
    // If the style was set with a fill alpha of 0.8 and the colour has since faded to 0.4, the
    // border's alpha is halved.
    if (m_style.fill.a > 0) border.a *= Clamp01(GetColor().a / m_style.fill.a);
    if (border.a > 0) border.a = Clamp01(border.a + 4 * Wash().a);
    painter.StrokeRounded(rect, m_style.radius, m_style.border_width, border);
}

void RawImage::Paint(Painter& painter) {
    if (m_texture) {
        painter.Draw(Frame().LocalRect(), m_texture, WashedColor());
    } else {
        painter.FillRounded(Frame().LocalRect(), 0, WashedColor());
    }
}

void GradientImage::Paint(Painter& painter) {
    painter.FillGradient(Frame().LocalRect(), WashedColor(), m_bottom);
}

}  // namespace atlas::engine
