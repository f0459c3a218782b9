#pragma once

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/slider.h"
#include "records/paint_surface.h"

namespace atlas::workbench {

/// What the early decal prototypes share. While the pointer is held on the target, the component
/// moves onto the surface under it, 0.2 above, facing along the normal, and the target's mesh is
/// drawn again through `decalMat`, which shows the brush projected from there.
class ProjectDrawBase : public engine::Component {
public:
    std::shared_ptr<engine::Texture> brush;
    /// The edge of the projector's square, and how far its box reaches along its -Z.
    float size = 1, nearClip = 0.01f, farClip = 0.5f;
    std::shared_ptr<engine::Material> decalMat;
    engine::Ref<engine::SceneObject> targetObj;
    engine::Ref<engine::MeshCollider> obj_collider;
    std::shared_ptr<engine::Mesh> mesh;
    engine::Mat4 projectionMatrix{1};

    /// Whether the projector has been put on the surface yet.
    bool Placed() const { return m_placed; }

protected:
    /// Sets the material's properties for the projector's new place.
    virtual void SetMaterial() = 0;
    virtual bool FacesAgainstNormal() const { return false; }
    virtual bool DrawsInScene() const { return true; }
    virtual void Moved() {}

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override;
    void DrawInScene(const engine::DrawPass& pass);

    bool m_placed = false;
};

class ProjectDraw : public ProjectDrawBase {
protected:
    void SetMaterial() override;
};

/// Faces against the normal, so that its box reaches away from the surface.
class ProjectDrawRT : public ProjectDraw {
public:
    engine::Ref<engine::Camera> camera;

protected:
    bool FacesAgainstNormal() const override { return true; }
    void Start() override;
};

/// Feeds the projector's own matrices, and a far distance scaled by a slider, which is 0 until the
/// slider first reports a value.
class ProjectDrawHandle : public ProjectDrawBase {
public:
    engine::Ref<engine::Slider> slider;
    float factor = 0;

    void OnClipValue(float value) { factor = value; }

protected:
    void Start() override;
    void SetMaterial() override;
};

class ProjectDrawHandleRT : public ProjectDrawHandle {
public:
    engine::Ref<engine::Camera> camera;
    std::shared_ptr<engine::RenderTexture> rt;
};

/// Draws nothing in the scene: each move is drawn once into `rt`, from `camera`, after its opaque
/// pass.
class ProjectDrawHandleRTCamDirect : public ProjectDrawHandleRT {
public:
    /// On the camera's object: ends the draw after each rendering of the camera.
    class ClearCB : public engine::Component {
    public:
        engine::Ref<ProjectDrawHandleRTCamDirect> This;

        void AfterRendering(const engine::DrawPass&) {
            if (This) This->DoClearCB();
        }
    };

    engine::Ref<ClearCB> com_clear_cb;
    /// How many moves have been drawn into `rt`.
    int drawn = 0;

    void DoClearCB();

protected:
    bool DrawsInScene() const override { return false; }
    void Moved() override { DrawWithCb(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawWithCb();
    void DrawIntoRt(const engine::DrawPass& pass);

    bool m_listening = false;
};

/// Tries the decal bake by hand: wherever the mouse is held on the target, it projects the brush
/// from there and bakes it into `rt`, with sliders for size, alpha and direction (in degrees).
class ProjectorTest : public engine::Component {
public:
    engine::Ref<engine::Camera> bakeCamera;
    std::shared_ptr<engine::Texture> brush;
    float size = 1, nearClip = 0.01f, farClip = 0.3f;
    std::shared_ptr<engine::Material> decalMat;
    engine::Ref<engine::Slider> sliderSize, sliderAlpha, sliderDirection;
    engine::Ref<engine::MeshCollider> obj_collider;
    engine::Ref<engine::SceneObject> targetObj;
    std::shared_ptr<engine::RenderTexture> rt;
    std::shared_ptr<engine::Mesh> mesh;
    engine::Mat4 projectionMatrix{1};
    float direction = 0, alpha = 1, factor = 1;
    engine::Color color = engine::colors::kWhite;

    void OnClipValue(float value);
    void OnAlpha(float value);
    void OnAngleValue(float angle) { direction = angle; }
    /// The positions of the triangle's corners, with six decimals, joined by ":".
    std::string getObjTrigngleString(int triangleIndex) const;

    /// Its own, as the decal service's but drawing first; a new one on every call.
    engine::Ref<engine::Camera> GetResultBakeCamera();

private:
    void Start() override;
    void Update() override;

    std::unique_ptr<PaintSurface> m_unwrap;
    std::unique_ptr<engine::Mesh> m_unwrap_mesh;
};

}  // namespace atlas::workbench
