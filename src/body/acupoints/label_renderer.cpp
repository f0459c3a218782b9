#include "body/acupoints/label_renderer.h"

#include "body/acupoints/optimizer.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/graphic.h"
#include "engine/ui/ui_system.h"

namespace atlas {
namespace {

/// In the world. Every tile of the name atlas is drawn for this shape.
constexpr engine::Vec2 kSize{0.2f, 0.08f};
/// The share of a tile that a name fills. Those of three characters have the wider tiles.
constexpr engine::Vec2 kShortName{0.62f, 0.76f}, kLongName{0.91f, 0.76f};
constexpr float kWideTile = 0.09f;

/// Its height in pixels at which it begins to show, and shows fully.
constexpr float kFaintPixels = 10.5f, kClearPixels = 13;
/// From afar it is drawn up to `kMostGrowth` times as large, towards this height.
constexpr float kEasyPixels = 19, kMostGrowth = 1.3f;
/// Cosines of the angle between the skin's normal and the line of sight, likewise.
constexpr float kFaintFacing = 0.3f, kClearFacing = 0.42f;
/// How far another name reaches into it, in its own heights, when it begins to yield and is gone.
constexpr float kGrazed = 0.12f, kCovered = 0.24f;

/// Labels are laid out a little closer to their markers than the selected one's plate allows.
constexpr float kSpread = 1.06f;
/// Towards the camera, in world units: far enough that no corner dips into the skin.
constexpr float kLift = 0.25f;

/// The share of a label's lettering under controls at which it begins to yield, and is gone;
/// likewise for the share that the edge of the view cuts off, where a clipped glyph shows sooner.
constexpr float kTucked = 0.05f, kHidden = 0.35f, kNicked = 0.01f, kCut = 0.12f;

struct Labels {
    std::vector<LabelRenderer*> live;
    std::vector<engine::Ref<engine::SceneObject>> clear_of;
    /// What they were last laid out for.
    std::int64_t frame = -1;
    engine::Mat4 view{0};
    int pixel_height = 0;
};

engine::Static<Labels> g_labels;

/// How far one would have to move to clear the other; negative if they are apart.
float Penetration(const engine::Rect& a, const engine::Rect& b) {
    const engine::Vec2 shared = glm::min(a.Max(), b.Max()) - glm::max(a.Min(), b.Min());
    return std::min(shared.x, shared.y);
}

float OverlapArea(const engine::Rect& a, const engine::Rect& b) {
    const engine::Vec2 shared =
        glm::max(glm::min(a.Max(), b.Max()) - glm::max(a.Min(), b.Min()), engine::Vec2());
    return shared.x * shared.y;
}

/// On the screen, of what the controls draw.
std::vector<engine::Rect> ClearAreas() {
    std::vector<engine::Rect> areas;
    for (const engine::Ref<engine::SceneObject>& holder : g_labels->clear_of) {
        if (!holder || !holder->Active()) continue;
        for (const engine::Ref<engine::SceneObject>& control : holder->Children()) {
            control->Visit([&](engine::SceneObject& part) {
                if (!part.ActiveSelf()) return false;
                const engine::Ref<engine::Graphic> graphic = part.GetComponent<engine::Graphic>();
                if (graphic && graphic->Enabled() && graphic->GetColor().a > 0) {
                    if (const auto rect = engine::UiSystem::ScreenRectOf(part))
                        areas.push_back(*rect);
                }
                return true;
            });
        }
    }
    return areas;
}

}  // namespace

void LabelRenderer::KeepClearOf(engine::SceneObject& holder) {
    g_labels->clear_of.push_back(holder);
}

LabelRenderer::LabelRenderer(std::shared_ptr<engine::Material> material)
    : engine::MeshRenderer(engine::Mesh::Quad(), std::move(material)) {
    SetOutlined(false);
}

void LabelRenderer::OnEnable() {
    engine::MeshRenderer::OnEnable();
    g_labels->live.push_back(this);
    g_labels->frame = -1;
}

void LabelRenderer::OnDisable() {
    engine::MeshRenderer::OnDisable();
    std::erase(g_labels->live, this);
}

engine::Bounds LabelRenderer::WorldBounds() const {
    const engine::Vec3 centre = Object().Position();
    return {centre - kSize.x * kMostGrowth, centre + kSize.x * kMostGrowth};
}

engine::Renderer::Geometry LabelRenderer::GeometryFor(const engine::Camera& camera) {
    Arrange(camera);
    if (m_opacity <= 0) return {};
    return {GetMesh(), engine::Mat4(m_model[0], m_model[1], m_model[2] * m_opacity, m_model[3])};
}

void LabelRenderer::Arrange(const engine::Camera& camera) {
    Labels& labels = *g_labels;
    const auto wanted =
        std::tuple(engine::Clock::Frame(), camera.Object().LocalToWorld(), camera.PixelHeight());
    auto arranged = std::tie(labels.frame, labels.view, labels.pixel_height);
    if (arranged == wanted) return;
    arranged = wanted;

    // Only the main view lies under the controls.
    const bool main = &camera == engine::Camera::Main().Get();
    std::optional<std::vector<engine::Rect>> controls;
    std::vector<LabelRenderer*> shown;
    for (LabelRenderer* label : labels.live) {
        label->Place(camera);
        if (label->m_opacity > 0) {
            if (!controls) controls = main ? ClearAreas() : std::vector<engine::Rect>();
            label->YieldTo(camera, *controls);
        }
        if (label->m_opacity > 0) shown.push_back(label);
    }
    std::ranges::stable_sort(shown, {}, &LabelRenderer::m_rank);
    for (auto next = shown.begin(); next != shown.end(); ++next) {
        LabelRenderer& label = **next;
        for (const LabelRenderer* before : std::span(shown.begin(), next)) {
            const float reach = Penetration(label.m_lettering, before->m_lettering);
            if (reach <= 0) continue;
            const float covered =
                glm::smoothstep(kGrazed, kCovered, reach / label.m_lettering.height);
            label.m_opacity *= 1 - covered * before->m_opacity;
        }
    }
}

void LabelRenderer::YieldTo(const engine::Camera& camera, std::span<const engine::Rect> controls) {
    const engine::Vec3 centre(m_model[3]);
    const engine::Vec3 half =
        engine::Vec3(m_model[0]) * m_share.x / 2.0f + engine::Vec3(m_model[1]) * m_share.y / 2.0f;
    const engine::Vec2 a(camera.WorldToScreen(centre - half)),
        b(camera.WorldToScreen(centre + half));
    const engine::Rect lettering = engine::Rect::FromCorners(glm::min(a, b), glm::max(a, b));
    const float area = lettering.width * lettering.height;
    if (area <= 0) return;
    const float cut = area - OverlapArea(lettering, camera.PixelViewport().ToRect());
    float under = 0;
    for (const engine::Rect& control : controls)
        under = std::max(under, OverlapArea(lettering, control));
    m_opacity *= (1 - glm::smoothstep(kTucked, kHidden, under / area)) *
                 (1 - glm::smoothstep(kNicked, kCut, cut / area));
}

void LabelRenderer::Place(const engine::Camera& camera) {
    const engine::Ref<engine::SceneObject> marker = Object().Parent();
    const bool beside = marker && marker->GetComponent<Optimizer>();
    const engine::Mat4& place = (beside ? *marker : Object()).LocalToWorld();
    const engine::Mat4& view = camera.Object().LocalToWorld();
    const engine::Vec3 anchor(place[3]), to_eye = engine::Vec3(view[3]) - anchor;
    const engine::Vec3 seen = -to_eye * glm::mat3(view);
    m_opacity = 0;
    if (seen.z <= 0) return;

    const float pixels = kSize.y * camera.PixelHeight() / camera.ViewHeightAt(seen.z);
    const float facing = glm::dot(engine::Vec3(place[2]), engine::Normalized(to_eye));
    m_opacity = glm::smoothstep(kFaintPixels, kClearPixels, pixels) *
                glm::smoothstep(kFaintFacing, kClearFacing, facing);
    if (m_opacity <= 0) return;

    const float growth = std::clamp(kEasyPixels / pixels, 1.0f, kMostGrowth);
    const engine::Vec2 size = kSize * growth;
    // Whoever faces the marker has its -X on their right.
    const engine::Vec2 offset =
        beside ? engine::Vec2(Object().LocalPosition()) * engine::Vec2(-1, 1) * kSpread * growth
               : engine::Vec2();

    // Brought nearer and shrunk to match, it covers the same part of the screen.
    const float nearer = std::min(kLift / seen.z, 0.5f);
    const engine::Vec4 right = view[0] * (1 - nearer), up = view[1] * (1 - nearer);
    const engine::Vec4 centre =
        engine::Vec4(anchor + to_eye * nearer, 1) + right * offset.x + up * offset.y;
    m_model = engine::Mat4(right * size.x, up * size.y, view[2], centre);

    const bool wide = Block().GetVector("_Tilingoff").x > kWideTile;
    m_share = wide ? kLongName : kShortName;
    const engine::Vec2 middle = engine::Vec2(seen) + offset, half = size * m_share / 2.0f;
    m_lettering = engine::Rect::FromCorners((middle - half) / seen.z, (middle + half) / seen.z);
    // Only the selected name has its tile in this property too.
    m_rank = Block().Has("_MainTex_ST") ? 0 : seen.z;
}

}  // namespace atlas
