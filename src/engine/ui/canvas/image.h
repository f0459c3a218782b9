#pragma once

#include "engine/ui/canvas/graphic.h"

namespace atlas::engine {

class Texture;

/// A picture for the UI: any texture. Null is no picture.
using Sprite = std::shared_ptr<Texture>;

/// A picture of the package ("icons/close"); null when there is none.
Sprite LoadSprite(const std::string& path);

/// A sprite or, without one, a rounded panel with a hairline, sharp at any scale.
class Image : public Graphic {
public:
    const Sprite& GetSprite() const { return m_sprite; }
    void SetSprite(const Sprite& sprite) { Assign(m_sprite, sprite); }

    /// The fill is the colour. A sprite is cut to the rounded corners and gets the border too.
    PanelStyle Style() const;
    void SetStyle(const PanelStyle& style);
    void SetBorderColor(Color color) { Assign(m_style.border, color); }

    /// Shows the sprite whole and undistorted, centred in the rectangle.
    void SetKeepsAspect(bool keeps) { Assign(m_keepsAspect, keeps); }
    /// The sprite's margins, in its own pixels, that are not stretched with its middle. Each such
    /// pixel is drawn `scale` canvas units wide.
    void SetSlices(const Insets& margins, float scale = 1);

    /// Rays pass through pixels of the sprite that are less opaque than this, and through the
    /// corners of a rounded panel. At 0, the default, the whole rectangle stops them.
    void SetAlphaHitThreshold(float alpha) { m_alphaHitThreshold = alpha; }
    bool Covers(Vec2 local) const override;

private:
    void Paint(Painter& painter) override;
    Rect PictureRect() const;

    Sprite m_sprite;
    PanelStyle m_style;
    Insets m_slices;
    float m_sliceScale = 1, m_alphaHitThreshold = 0;
    bool m_keepsAspect = false;
};

/// A texture stretched over the rectangle: a plain box of colour without one.
class RawImage : public Graphic {
public:
    const Sprite& GetTexture() const { return m_texture; }
    void SetTexture(const Sprite& texture) { Assign(m_texture, texture); }

private:
    void Paint(Painter& painter) override;

    Sprite m_texture;
};

/// The colour at its top edge, blending down to the bottom colour.
class GradientImage : public Graphic {
public:
    Color BottomColor() const { return m_bottom; }
    void SetBottomColor(Color color) { Assign(m_bottom, color); }

private:
    void Paint(Painter& painter) override;

    Color m_bottom = colors::kWhite;
};

}  // namespace atlas::engine
