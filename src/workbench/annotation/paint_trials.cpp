/*
 * Holds the hand-made painting trials and the helpers they share for pointer hits, texture pixels
 * and brush quads. While the pointer is held, a component's Update finds the place under it and
 * then paints in its own way: through a draw material of the hub, by writing texture pixels, by
 * drawing a quad into a render texture, or by setting a material's properties. DecalTestDrawer is
 * the exception, as it draws only when DrawAt or Draw is called. Start must have run first, since
 * it fetches the textures, colliders and materials that most of these steps use.
 */
#include "workbench/annotation/paint_trials.h"

#include "annotation/decal/decal_factory.h"
#include "annotation/hub/comment_factory.h"
#include "engine/core/clock.h"
#include "engine/pointer/keyboard.h"
#include "engine/pointer/pointers.h"
#include "engine/render/draw_pass.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/slider.h"
#include "shell/services/singleton.h"

namespace atlas::workbench {
namespace {

constexpr float kReach = 10000;

// Fills only the empty slots, so services that were installed earlier stay in use. The Start
// methods call it before they ask for the hub.
void InstallPaintServices() {
    if (!Singleton<ICommentFactory>::Instance()) {
        Singleton<ICommentFactory>::SetInstance(CommentFactory::Instance());
    }
    if (!Singleton<IDcalFactory>::Instance()) {
        Singleton<IDcalFactory>::SetInstance(DecalFactory::Instance());
    }
}

engine::Vec2 ScreenSize() {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    return {float(camera->PixelWidth()), float(camera->PixelHeight())};
}

}  // namespace

// Tests the one collider given, so other objects in front of it do not block the hit. A miss gives
// an empty result.
std::optional<engine::RayHit> HitUnderPointer(const engine::Camera& camera,
                                              engine::Collider& collider) {
    return collider.Raycast(camera.ScreenRay(engine::Pointers::Position()), kReach);
}

// Goes by the share of the main camera's view: (960, 540) on a view of 1920 by 1080 becomes pixel
// (256, 256) of a 512 by 512 target.
engine::Vec2 TexturePixelUnder(engine::Vec2 screen, const engine::RenderTexture& target) {
    const engine::Vec2 share = screen / ScreenSize();
    return {std::floor(share.x * target.Width()), std::floor(share.y * target.Height())};
}

// The last argument is half the quad's size, so a half of (14, 14) draws 28 by 28 pixels around
// the centre.
void DrawBrushAt(engine::RenderTexture& target, const engine::Material& material,
                 engine::Vec2 centre, engine::Vec2 half) {
    engine::DrawPass(target).DrawRect(
        {centre.x - half.x, centre.y - half.y, 2 * half.x, 2 * half.y}, material);
}

void DecalTestDrawer::Start() {
    InstallPaintServices();
    ICommentFactory& hub = Hub();
    // The preview image is optional: without it, raw_img stays empty and painting works the same.
    if (const auto image = engine::SceneObject::Find("RawImage_239042")) {
        raw_img = image->GetComponent<engine::RawImage>();
    }
    engine::Renderer& renderer = *GetComponent<engine::Renderer>();
    renderer.AppendMaterial(hub.GetMaterial(Object())->Clone());
    // A texture assigned beforehand is kept as it is: it is not cleared here, and neither the
    // material nor the preview is pointed at it.
    if (!m_rt) {
        m_rt = hub.CreateRenderTexture(Object());
        m_rt->Clear();
        // Index 1 is the material appended above, provided that the renderer had exactly one
        // before, as the ball in the decal-drawer scene does.
        renderer.OwnMaterial(1)->SetTexture("_Texture0", m_rt);
        if (raw_img) raw_img->SetTexture(m_rt);
    }
    m_collider = GetComponent<engine::Collider>();
    m_draw_material = hub.CreateDrawMaterial(BrushMaterialType::Default, Object());
}

bool DecalTestDrawer::DrawAt(engine::Vec2) {
    const auto hit = HitUnderPointer(*engine::Camera::Main(), *m_collider);
    if (hit) Draw(hit->point, hit->normal);
    // Tells the caller whether anything was drawn, which DrawWhileHeld uses to count its frames.
    return hit.has_value();
}

void DecalTestDrawer::Draw(engine::Vec3 point, engine::Vec3 normal) {
    m_draw_material->Draw(m_rt, m_brush.brush, point, normal, factor, color, direction);
}

void DecalTestDrawer::SetDrawTextureMaterial(BrushMaterialType type) {
    // Keeps the present material when the type is unchanged, so repeated calls create nothing.
    if (m_draw_material && m_draw_material->MaterialType() == type) return;
    m_draw_material = Hub().CreateDrawMaterial(type, Object());
}

int DecalTestDrawer::AddStroke(IBrushPreDraw&) {
    throw std::logic_error("not implemented");
}

void DrawOnBody::Start() {
    InstallPaintServices();
    if (!rt) {
        rt = Hub().CreateRenderTexture(*targetObj);
        rt->Clear();
        // Connects the new texture to the overlay on the target. This happens only when no texture
        // was given, so a caller who supplies one must connect it as well.
        rt_material->SetTexture("_Texture0", rt);
    }
    m_draw_material = Hub().CreateDrawMaterial(BrushMaterialType::Default, *targetObj);
    obj_collider = targetObj->GetComponent<engine::MeshCollider>();
}

void DrawOnBody::Update() {
    if (!engine::Pointers::Held()) return;
    if (const auto hit = HitUnderPointer(*engine::Camera::Main(), *obj_collider)) {
        // Draws in every frame of a hold, even when the pointer rests, with the slider values of
        // that moment.
        m_draw_material->Draw(rt, brush, hit->point, hit->normal, factor, color, direction);
    }
}

void DrawOnModel::Start() {
    // The same texture object that the ball's material shows, so the pixels written by MergeImage
    // appear on the ball.
    texture = GetComponent<engine::Renderer>()->SharedMaterial()->GetTexture("_Texture2D_Additon");
    m_mainCam = engine::Camera::Main();
}

void DrawOnModel::Update() {
    constexpr float kTurnPerSecond = 360;
    if (engine::Keyboard::Held(engine::Key::Left)) {
        // Scaled by the frame time, so the speed does not depend on the frame rate: a frame of
        // 0.016 s turns the model by 5.76 degrees. With both keys held, the left one wins.
        Object().Rotate(engine::Euler(0, kTurnPerSecond * engine::Clock::Delta(), 0));
    } else if (engine::Keyboard::Held(engine::Key::Right)) {
        Object().Rotate(engine::Euler(0, -kTurnPerSecond * engine::Clock::Delta(), 0));
    }
    if (!engine::Pointers::Held()) return;
    engine::LogInfo("Input.GetMouseButton(0)");
    const auto hit = engine::Physics::Raycast(m_mainCam->ScreenRay(engine::Pointers::Position()));
    if (!hit) return;
    // Scales the share to whole pixels: a uv.x of 0.5 on a width of 256 gives 128.
    const int x = static_cast<int>(hit->uv.x * texture->Width());
    const int y = static_cast<int>(hit->uv.y * texture->Height());
    engine::LogInfo("x,y{}:{} ({}, {})", x, y, hit->uv.x, hit->uv.y);
    MergeImage(x, y);
}

// The point is the middle of the stamp: a 40 pixel brush at x = 128 covers the columns 108 to 147.
void DrawOnModel::MergeImage(int x, int y) {
    const engine::Picture& block = m_brush->Pixels();
    // The engine drops the part of the block beyond the edge, where a brush near it would reach.
    texture->SetPixels(x - block.width / 2, y - block.height / 2, block);
}

void CameraDraw::Start() {
    material->SetTexture("_MainTex", brush);
    material->SetColor("_Color0", engine::colors::kWhite);
}

void CameraDraw::Update() {
    if (!engine::Pointers::Held() || !HitUnderPointer(*main_camera, *obj_collider)) return;
    // Nothing in this class turns the renderer off again, so the brush stays at its last place
    // when the pointer is released or leaves the target.
    obj->GetComponent<engine::Renderer>()->SetEnabled(true);
    const engine::Vec2 mouse = engine::Pointers::Position();
    SetPos(mouse.x, mouse.y);
    engine::LogError("Update set ({}, {})", mouse.x, mouse.y);
}

void CameraDraw::SetPos(float x, float y) {
    const engine::Vec2 screen = ScreenSize();
    // The horizontal share is mirrored and the vertical one is not. With a 96 pixel brush on a
    // view of 1920 by 1080, the point (480, 270) gives (0.75, 0.25, 0.05, 0.089).
    const engine::Vec4 place{1 - x / screen.x, y / screen.y, brush->Width() / screen.x,
                             brush->Height() / screen.y};
    material->SetVector("_BrushInRTPercent", place);
    engine::LogError("SetPos ({:.6f}, {:.6f}, {:.6f}, {:.6f})", place.x, place.y, place.z, place.w);
}

void TestDrawTexture::Update() {
    if (!engine::Pointers::Held()) return;
    const engine::Vec2 m = engine::Pointers::Position();
    // A last point of (0, 0) stands for no point yet, so the first stamp has no direction and is
    // drawn unrotated.
    if (m_last_point == engine::Vec2(0, 0)) {
        m_last_point = m;
        Mat->SetFloat("_RotateAngle", 0);
    } else if (engine::Distance(m, m_last_point) < m_distance_min) {
        return engine::LogError("skip");
    } else {
        const engine::Vec2 way = m - m_last_point;
        // The angle between the movement and the screen's upward axis, in radians from 0 to π: a
        // way of (3, 4) gives acos(0.8), about 0.64. The clamp is there because rounding can push
        // the quotient just past 1, where acos returns NaN.
        Mat->SetFloat("_RotateAngle", std::acos(std::clamp(way.y / glm::length(way), -1.f, 1.f)));
        m_last_point = m;
    }
    DrawBrushAt(*m_rt, *Mat, TexturePixelUnder(m, *m_rt), engine::Vec2(brush->Size()));
}

void TestDrawTextureErase::Update() {
    if (!engine::Pointers::Held()) return;
    // Passed as half the extent, so the erased quad is half as wide as the brush texture: 56
    // pixels give 28.
    const engine::Vec2 quarter = engine::Vec2(brush->Size()) * 0.25f;
    DrawBrushAt(*m_rt, *Mat, TexturePixelUnder(engine::Pointers::Position(), *m_rt), quarter);
}

// Reports the pointer's place while it is held on the collider, and changes neither texture nor
// material.
void UvPaintDraw::Update() {
    if (!engine::Pointers::Held() || !HitUnderPointer(*main_camera, *obj_collider)) return;
    const engine::Vec2 mouse = engine::Pointers::Position();
    engine::LogError("Update set ({}, {})", mouse.x, mouse.y);
}

}  // namespace atlas::workbench
