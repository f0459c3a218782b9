#pragma once

#include "annotation/painter/comment_drawer.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/slider.h"

namespace atlas::workbench {

/// Where the mouse ray from `camera` meets `collider` alone, within 10,000 units.
std::optional<engine::RayHit> HitUnderPointer(const engine::Camera& camera,
                                              engine::Collider& collider);

/// The simplest drawer of its object: each `DrawAt` projects the brush where the mouse is.
class DecalTestDrawer : public engine::Component,
                        public ICommentDrawer,
                        public ICommentDrawerProperty {
public:
    BrushUsing m_brush;
    float direction = 0;
    float factor = 1;
    engine::Color color = engine::colors::kWhite;
    engine::Ref<engine::Collider> m_collider;
    std::shared_ptr<IDrawTextureMaterial> m_draw_material;
    engine::Ref<engine::RawImage> raw_img;
    std::shared_ptr<engine::RenderTexture> m_rt;

    /// Ignores `pos`: true when the mouse is over the object, and then it has drawn.
    bool DrawAt(engine::Vec2 pos) override;
    void Draw(engine::Vec3 point, engine::Vec3 normal);

    engine::Color PaintColor() const override { return color; }
    void SetPaintColor(engine::Color paint) override { color = paint; }
    float BrushSize() const override { return factor; }
    void SetBrushSize(float size) override { factor = size; }
    const BrushUsing& Brush() const override { return m_brush; }
    void SetBrush(BrushUsing brush) override { m_brush = std::move(brush); }
    void SetIsContinusDraw(bool) override {}
    void SetDrawTextureMaterial(BrushMaterialType type) override;
    void SetDrawBrushDrection(std::shared_ptr<IDrawBrushDrection>) override {}
    void SetDrawBrushSize(std::shared_ptr<IDrawBrushSize>) override {}
    std::shared_ptr<IDrawTextureMaterial> GetDrawTextureMaterial() const override {
        return m_draw_material;
    }
    std::shared_ptr<IDrawBrushDrection> GetDrawBrushDrection() const override { return nullptr; }
    std::shared_ptr<IDrawBrushSize> GetDrawBrushSize() const override { return nullptr; }

    bool Dirty() const override { return true; }
    engine::Ref<ICommentDrawerProperty> GetProperty() override { return this; }
    bool Busy() const override { return true; }
    void Stop() override {}
    engine::SceneObject& GameObj() const override { return Object(); }
    CommentDrawerMode Mode() const override { return CommentDrawerMode::Drawing; }
    bool OneStrokeDrawed(engine::Vec2) override { return true; }
    void Undo() override {}
    void Redo(bool) override {}
    void SwitchToShow() override {}
    void SwitchToEdit() override {}
    void Destroy() override {}
    std::shared_ptr<IObjComment> GetComment() override { return nullptr; }
    void SetComment(std::shared_ptr<IObjComment>) override {}
    void Init(std::shared_ptr<IObjComment>, CommentDrawerMode) override {}
    int AddStroke(IBrushPreDraw&) override;

private:
    void Start() override;
};

/// Projects the brush onto a chosen object while the button is held, with sliders for its size,
/// alpha and direction.
class DrawOnBody : public engine::Component {
public:
    std::shared_ptr<engine::RenderTexture> rt;
    engine::Ref<engine::SceneObject> targetObj;
    std::shared_ptr<engine::Texture> brush;
    /// The scene binds their values to the three handlers.
    engine::Ref<engine::Slider> sliderSize, sliderAlpha, sliderDirection;
    std::shared_ptr<engine::Material> rt_material;
    float direction = 0;
    float factor = 1;
    engine::Color color = engine::colors::kWhite;
    engine::Ref<engine::MeshCollider> obj_collider;
    std::shared_ptr<IDrawTextureMaterial> m_draw_material;

    void OnClipValue(float size) { factor = size; }
    void OnAngleValue(float angle) { direction = angle; }
    void OnAlpha(float alpha) { color = {1, 1, 1, alpha}; }

private:
    void Start() override;
    void Update() override;
};

/// Stamps the brush's pixels, unblended, into its own object's texture at the point under the
/// mouse.
class DrawOnModel : public engine::Component {
public:
    std::shared_ptr<engine::Texture> texture, m_brush;
    engine::Ref<engine::Camera> m_mainCam;

    /// The brush's block, centred on (x, y); what falls beyond the texture's edge is dropped.
    void MergeImage(int x, int y);

private:
    void Start() override;
    void Update() override;
};

/// Hands the brush's place on the screen to a material, as fractions of the screen.
class CameraDraw : public engine::Component {
public:
    engine::Ref<engine::Camera> main_camera;
    engine::Ref<engine::Collider> obj_collider;
    engine::Ref<engine::SceneObject> obj;
    std::shared_ptr<engine::Material> material;
    std::shared_ptr<engine::Texture> brush;

    /// In screen pixels.
    void SetPos(float x, float y);

private:
    void Start() override;
    void Update() override;
};

/// Draws turned brush quads into a render texture, by the mouse's place on the screen, at least
/// `m_distance_min` pixels apart. A new press goes on from where the last one ended.
class TestDrawTexture : public engine::Component {
public:
    /// Its "_RotateAngle" turns the brush, in radians.
    std::shared_ptr<engine::Material> Mat;
    std::shared_ptr<engine::RenderTexture> m_rt;
    std::shared_ptr<engine::Texture> brush;
    engine::Vec2 m_last_point{0, 0};
    float m_distance_min = 10;

private:
    void Update() override;
};

class TestDrawTextureXin : public TestDrawTexture {};

/// Draws the brush at a quarter of its size wherever the mouse is held, every frame.
class TestDrawTextureErase : public engine::Component {
public:
    std::shared_ptr<engine::Material> Mat;
    std::shared_ptr<engine::RenderTexture> m_rt;
    std::shared_ptr<engine::Texture> brush;

private:
    void Update() override;
};

/// Only reports where the mouse is held over its collider.
class UvPaintDraw : public engine::Component {
public:
    engine::Ref<engine::Camera> main_camera;
    engine::Ref<engine::Collider> obj_collider;
    std::shared_ptr<engine::Texture> brush;

    void SetPos(float, float, float) {}

private:
    void Update() override;
};

/// The brush in screen space: draws it into `target` over the rectangle whose corners are its
/// centre less and plus `half`, all in pixels of the texture.
void DrawBrushAt(engine::RenderTexture& target, const engine::Material& material,
                 engine::Vec2 centre, engine::Vec2 half);
/// The pixel of `target` under a screen point, as a fraction of the main camera's view.
engine::Vec2 TexturePixelUnder(engine::Vec2 screen, const engine::RenderTexture& target);

}  // namespace atlas::workbench
