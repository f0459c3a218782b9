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

void InstallPaintServices() {
    if (!Singleton<ICommentFactory>::Instance()) {
        Singleton<ICommentFactory>::SetInstance(CommentFactory::Instance());
    }
    if (!Singleton<IDcalFactory>::Instance()) {
        Singleton<IDcalFactory>::SetInstance(DecalFactory::Instance());
    }
}

Vec2 ScreenSize() {
    const Ref<Camera> camera = Camera::Main();
    return {float(camera->PixelWidth()), float(camera->PixelHeight())};
}

}  // namespace

std::optional<RayHit> HitUnderPointer(const Camera& camera, Collider& collider) {
    return collider.Raycast(camera.ScreenRay(Pointers::Position()), kReach);
}

Vec2 TexturePixelUnder(Vec2 screen, const RenderTexture& target) {
    const Vec2 share = screen / ScreenSize();
    return {std::floor(share.x * target.Width()), std::floor(share.y * target.Height())};
}

void DrawBrushAt(RenderTexture& target, const Material& material, Vec2 centre, Vec2 half) {
    DrawPass(target).DrawRect({centre.x - half.x, centre.y - half.y, 2 * half.x, 2 * half.y},
                              material);
}

void DecalTestDrawer::Start() {
    InstallPaintServices();
    ICommentFactory& hub = Hub();
    if (const auto image = SceneObject::Find("RawImage_239042")) {
        raw_img = image->GetComponent<RawImage>();
    }
    Renderer& renderer = *GetComponent<Renderer>();
    renderer.AppendMaterial(hub.GetMaterial(Object())->Clone());
    if (!m_rt) {
        m_rt = hub.CreateRenderTexture(Object());
        m_rt->Clear();
        renderer.OwnMaterial(1)->SetTexture("_Texture0", m_rt);
        if (raw_img) raw_img->SetTexture(m_rt);
    }
    m_collider = GetComponent<Collider>();
    m_draw_material = hub.CreateDrawMaterial(BrushMaterialType::Default, Object());
}

bool DecalTestDrawer::DrawAt(Vec2) {
    const auto hit = HitUnderPointer(*Camera::Main(), *m_collider);
    if (hit) Draw(hit->point, hit->normal);
    return hit.has_value();
}

void DecalTestDrawer::Draw(Vec3 point, Vec3 normal) {
    m_draw_material->Draw(m_rt, m_brush.brush, point, normal, factor, color, direction);
}

void DecalTestDrawer::SetDrawTextureMaterial(BrushMaterialType type) {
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
        rt_material->SetTexture("_Texture0", rt);
    }
    m_draw_material = Hub().CreateDrawMaterial(BrushMaterialType::Default, *targetObj);
    obj_collider = targetObj->GetComponent<MeshCollider>();
}

void DrawOnBody::Update() {
    if (!Pointers::Held()) return;
    if (const auto hit = HitUnderPointer(*Camera::Main(), *obj_collider)) {
        m_draw_material->Draw(rt, brush, hit->point, hit->normal, factor, color, direction);
    }
}

void DrawOnModel::Start() {
    texture = GetComponent<Renderer>()->SharedMaterial()->GetTexture("_Texture2D_Additon");
    m_mainCam = Camera::Main();
}

void DrawOnModel::Update() {
    constexpr float kTurnPerSecond = 360;
    if (Keyboard::Held(Key::Left)) {
        Object().Rotate(Euler(0, kTurnPerSecond * Clock::Delta(), 0));
    } else if (Keyboard::Held(Key::Right)) {
        Object().Rotate(Euler(0, -kTurnPerSecond * Clock::Delta(), 0));
    }
    if (!Pointers::Held()) return;
    LogInfo("Input.GetMouseButton(0)");
    const auto hit = Physics::Raycast(m_mainCam->ScreenRay(Pointers::Position()));
    if (!hit) return;
    const int x = static_cast<int>(hit->uv.x * texture->Width());
    const int y = static_cast<int>(hit->uv.y * texture->Height());
    LogInfo("x,y{}:{} ({}, {})", x, y, hit->uv.x, hit->uv.y);
    MergeImage(x, y);
}

void DrawOnModel::MergeImage(int x, int y) {
    const Picture& block = m_brush->Pixels();
    // The engine drops the part of the block beyond the edge, where a brush near it would reach.
    texture->SetPixels(x - block.width / 2, y - block.height / 2, block);
}

void CameraDraw::Start() {
    material->SetTexture("_MainTex", brush);
    material->SetColor("_Color0", colors::kWhite);
}

void CameraDraw::Update() {
    if (!Pointers::Held() || !HitUnderPointer(*main_camera, *obj_collider)) return;
    obj->GetComponent<Renderer>()->SetEnabled(true);
    const Vec2 mouse = Pointers::Position();
    SetPos(mouse.x, mouse.y);
    LogError("Update set ({}, {})", mouse.x, mouse.y);
}

void CameraDraw::SetPos(float x, float y) {
    const Vec2 screen = ScreenSize();
    const Vec4 place{1 - x / screen.x, y / screen.y, brush->Width() / screen.x,
                     brush->Height() / screen.y};
    material->SetVector("_BrushInRTPercent", place);
    LogError("SetPos ({:.6f}, {:.6f}, {:.6f}, {:.6f})", place.x, place.y, place.z, place.w);
}

void TestDrawTexture::Update() {
    if (!Pointers::Held()) return;
    const Vec2 m = Pointers::Position();
    if (m_last_point == Vec2(0, 0)) {
        m_last_point = m;
        Mat->SetFloat("_RotateAngle", 0);
    } else if (Distance(m, m_last_point) < m_distance_min) {
        return LogError("skip");
    } else {
        const Vec2 way = m - m_last_point;
        Mat->SetFloat("_RotateAngle", std::acos(std::clamp(way.y / glm::length(way), -1.f, 1.f)));
        m_last_point = m;
    }
    DrawBrushAt(*m_rt, *Mat, TexturePixelUnder(m, *m_rt), Vec2(brush->Size()));
}

void TestDrawTextureErase::Update() {
    if (!Pointers::Held()) return;
    const Vec2 quarter = Vec2(brush->Size()) * 0.25f;
    DrawBrushAt(*m_rt, *Mat, TexturePixelUnder(Pointers::Position(), *m_rt), quarter);
}

void UvPaintDraw::Update() {
    if (!Pointers::Held() || !HitUnderPointer(*main_camera, *obj_collider)) return;
    const Vec2 mouse = Pointers::Position();
    LogError("Update set ({}, {})", mouse.x, mouse.y);
}

}  // namespace atlas::workbench
