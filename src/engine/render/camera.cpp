/*
 * Turns a camera's settings and its object's placement into matrices, point conversions and a
 * drawn picture. Render and RenderWith both go through Draw, which stops re-entry and fires the
 * outer hooks, and then DrawInto, which draws the scene, the outlines and the image effects in
 * that order. The conversions step from screen to viewport to world and back, sharing one measure
 * of the view's size. Enabled cameras stand in a live set, which the static lookups and the check
 * for inherited depths read.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>

#include "engine/core/screen.h"
#include "engine/render/frame.h"
#include "engine/render/passes/outlines.h"

namespace atlas::engine {
namespace {

struct Backdrop {
    std::shared_ptr<Material> material = Material::Create("hidden/backdrop");
};
Static<Backdrop> g_backdrop;

/// Width and height of the view, in world units, at that distance ahead.
Vec2 ViewSize(const Camera& camera, float distance) {
    return Vec2(camera.Aspect(), 1) * camera.ViewHeightAt(distance);
}

/// The viewport in pixels, never without area.
Rect ScreenArea(const Camera& camera) {
    const Rect area = camera.PixelViewport().ToRect();
    // Aspect and ScreenToWorld divide by these, so a viewport clipped to nothing still counts as
    // one pixel each way.
    return {area.x, area.y, std::max(area.width, 1.0f), std::max(area.height, 1.0f)};
}

// Whether some enabled camera, whatever its target, clears nothing and so builds on depths left by
// others. While one does, DrawInto sends even an idle camera through the scene buffer.
bool DepthsAreInherited() {
    return std::ranges::any_of(passes::LiveSet<Camera>::All(), [](const auto& entry) {
        return entry.second->settings.clear == ClearMode::Nothing;
    });
}

}  // namespace

Ref<Camera> Camera::Main() {
    Camera* first = nullptr;
    for (const auto& [serial, camera] : passes::LiveSet<Camera>::All()) {
        if (camera->settings.target) continue;
        // The strict comparison keeps the first of equal depths, which agrees with the stable sort
        // in All.
        if (!first || camera->settings.depth < first->settings.depth) first = camera;
    }
    return first;
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> all;
    for (const auto& [serial, camera] : passes::LiveSet<Camera>::All()) all.emplace_back(camera);
    std::ranges::stable_sort(all, {},
                             [](const Ref<Camera>& camera) { return camera->settings.depth; });
    return all;
}

PixelRect Camera::PixelViewport() const {
    const IVec2 size = settings.target ? settings.target->Size() : Screen::Size();
    const Rect& part = settings.viewport;
    // A viewport of {0.5, 0, 0.5, 1} on a 1920 x 1080 target has the corners (960, 0) and (1920,
    // 1080), so it is 960 pixels wide. What lies beyond the target is cut off; if nothing remains,
    // Draw skips the picture.
    return PixelRect::Rounded(Rect::FromCorners(part.Min() * Vec2(size), part.Max() * Vec2(size)))
        .Intersection({0, 0, size.x, size.y});
}

float Camera::Aspect() const {
    const Rect area = ScreenArea(*this);
    return area.width / area.height;
}

float Camera::ViewHeightAt(float distance) const {
    if (settings.orthographic) return 2 * settings.orthographic_size;
    // At 60 degrees and a distance of 10 this is 2 * 10 * tan(30°), about 11.5. Behind the camera
    // it is negative, which mirrors points through the centre of the view but still lets them
    // convert back.
    return 2 * distance * std::tan(glm::radians(settings.field_of_view) / 2);
}

Mat4 Camera::ViewMatrix() const {
    // The inverse of the object's placement: a world point is first moved by the negated position,
    // then turned by the conjugate, which undoes a unit rotation.
    return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())),
                          -Object().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    if (!settings.orthographic) {
        return glm::perspectiveLH_NO(glm::radians(settings.field_of_view), Aspect(),
                                     settings.near_clip, settings.far_clip);
    }
    // An orthographic view has the same height at any distance, so 0 will do. With a size of 5 and
    // an aspect of 2 the halves are 10 and 5.
    const Vec2 half = ViewSize(*this, 0) / 2.0f;
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, settings.near_clip, settings.far_clip);
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    const Vec3 local = TransformPoint(ViewMatrix(), world);
    const Vec2 size = ViewSize(*this, local.z);
    // A point in the plane of the eye has no place in the view.
    if (size.y == 0) return {0.5f, 0.5f, local.z};
    // In a view of 20 by 10, a point 5 to the right of the axis is at 5 / 20 + 0.5 = 0.75.
    return {Vec2(local) / size + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
    const Vec3 local((Vec2(viewport) - 0.5f) * ViewSize(*this, viewport.z), viewport.z);
    return Object().Position() + Object().Rotation() * local;
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    const Vec3 viewport = WorldToViewport(world);
    const Rect area = ScreenArea(*this);
    return {area.Min() + Vec2(viewport) * area.Size(), viewport.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    const Rect area = ScreenArea(*this);
    return ViewportToWorld({(Vec2(screen) - area.Min()) / area.Size(), screen.z});
}

Ray Camera::ScreenRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorld({screen, settings.near_clip});
    // Aiming at the same pixel on the far plane serves both projections: rays spread in
    // perspective and run parallel in an orthographic view.
    return {origin, Normalized(ScreenToWorld({screen, settings.far_clip}) - origin)};
}

void Camera::Render(const Material* replacement) {
    Draw(replacement, {});
}

void Camera::RenderWith(std::span<const Ref<Camera>> alongside) {
    bool drawn = false;
    const auto draw_alongside = [&] {
        // Draw calls this inside the scene, but not if it returns early or passes over the scene
        // buffer. The call after Draw covers those cases, and the flag keeps the others from
        // rendering twice.
        if (std::exchange(drawn, true)) return;
        FlushRendering();
        for (const Ref<Camera>& camera : alongside) {
            if (camera && camera->Live()) camera->Render();
        }
    };
    Draw(nullptr, draw_alongside);
    draw_alongside();
}

void Camera::Draw(const Material* replacement, const std::function<void()>& alongside) {
    // A hook that renders this same camera ends here, which prevents endless recursion.
    if (m_rendering || !CanRender()) return;
    m_rendering = true;
    Guarded([&] { before_render.Fire(); });
    // Asked only after before_render, whose handlers may have ended the camera's life or changed
    // its settings.
    if (Alive() && !PixelViewport().Empty()) {
        // This holds a reference of its own, so a hook that replaces settings.target cannot free
        // the texture while the pass draws into it.
        const auto target = settings.target ? settings.target : passes::ScreenTarget();
        Guarded([&] { DrawInto(*target, replacement, alongside); });
    }
    // Fires even if the viewport was empty and nothing was drawn.
    Guarded([&] { after_render.Fire(); });
    m_rendering = false;
}

void Camera::DrawInto(RenderTexture& target, const Material* replacement,
                      const std::function<void()>& alongside) {
    DrawPass pass(target, ViewMatrix(), ProjectionMatrix());
    pass.SetViewport(PixelViewport());
    const passes::DrawList list(*this, replacement);

    const bool keeps =
        settings.clear == ClearMode::DepthOnly || settings.clear == ClearMode::Nothing;
    const bool idle = list.Opaque().empty() && list.Transparent().empty() && after_opaque.Empty() &&
                      after_transparent.Empty();
    const bool inherited = DepthsAreInherited();
    const bool outlined = !replacement;
    std::optional<std::vector<passes::Silhouette>> silhouettes;
    // A camera with only canvases to show spares the picture its way through the samples and back,
    // which costs more than the whole figure does; that holds for its clear too.
    if (idle && !keeps && !inherited) {
        ClearViewport(pass, false);
    } else if (!keeps || !idle || inherited) {
        // The one camera that gets past both branches is idle, keeps the picture and has nobody
        // inheriting depths, so there is nothing to clear or draw.
        pass.BeginScene(keeps);
        ClearViewport(pass);
        passes::DrawBatched(pass, list.Opaque());
        Guarded([&] { after_opaque.Fire(pass); });
        passes::DrawBatched(pass, list.Transparent());
        Guarded([&] { after_transparent.Fire(pass); });
        if (outlined && Alive()) silhouettes = passes::DrawSilhouettes(pass, list);
        if (alongside) Guarded(alongside);
        pass.EndScene();
    }

    if (outlined && Alive()) {
        // Still unset only if the scene was passed over; an empty list from within the scene
        // counts as drawn.
        if (!silhouettes) silhouettes = passes::DrawSilhouettes(pass, list);
        passes::DrawOutlines(pass, *silhouettes);
        Guarded([&] { FrameHooks().over_scene.Fire(*this, pass); });
    }
    ApplyImageEffects(pass);
}

void Camera::ClearViewport(const DrawPass& pass, bool in_scene) const {
    if (settings.clear == ClearMode::Nothing) return;
    const bool solid = settings.clear == ClearMode::SolidColor;
    // A backdrop clears only the depths here, since its rectangle then covers every colour in the
    // viewport.
    pass.Clear(solid ? std::optional(settings.clear_color) : std::nullopt, true);
    if (settings.clear != ClearMode::Backdrop) return;

    // With identity matrices the rectangle from (-1, -1) to (1, 1) fills clip space. A new pass
    // starts with the whole target as its viewport, hence the copy.
    DrawPass flat(pass.Target(), Mat4(1), Mat4(1));
    flat.SetViewport(pass.Viewport());
    // Only marks the pass as drawing to the scene buffer. It has no EndScene, because the caller's
    // pass resolves once everything is drawn.
    if (in_scene) flat.BeginScene(false);
    Material& material = *g_backdrop->material;
    material.SetColor("_Top", settings.backdrop_top);
    material.SetColor("_Bottom", settings.backdrop_bottom);
    flat.DrawRect({-1, -1, 2, 2}, material);
}

void Camera::AddImageEffect(ImageEffect effect) {
    std::erase_if(m_effects, [](const ImageEffect& other) { return !other; });
    m_effects.push_back(std::move(effect));
    Redraw::Request();
}

void Camera::RemoveImageEffect(const ImageEffect& effect) {
    if (std::erase(m_effects, effect) > 0) Redraw::Request();
}

void Camera::ApplyImageEffects(const DrawPass& pass) const {
    const PixelRect& area = pass.Viewport();
    std::shared_ptr<RenderTexture> picture;
    // A copy, since an effect may remove itself.
    for (const ImageEffect& effect : std::vector(m_effects)) {
        // Empty effects stay in the list until the next AddImageEffect, so they are skipped here.
        if (!effect) continue;
        if (!picture) {
            picture = RenderTexture::Temporary(area.width, area.height);
            CopyPixels(pass.Target(), area, *picture, {});
        }
        Guarded([&] {
            auto result = RenderTexture::Temporary(area.width, area.height);
            effect(*picture, *result);
            // Replaced only once the effect has returned, so one that throws leaves the result
            // before it in place.
            picture = std::move(result);
        });
    }
    // The copy starts at (0, 0) in the temporary texture, so it has to be moved back to the
    // viewport's corner. Without a usable effect nothing was copied and the target stays as it is.
    if (picture) CopyPixels(*picture, picture->Area(), pass.Target(), {area.x, area.y});
}

bool Camera::HasHooks() const {
    return !before_render.Empty() || !after_opaque.Empty() || !after_transparent.Empty() ||
           !after_render.Empty() ||
           std::ranges::any_of(m_effects, [](const ImageEffect& effect) { return bool(effect); });
}

void Camera::OnEnable() {
    passes::LiveSet<Camera>::Add(*this);
}

void Camera::OnDisable() {
    passes::LiveSet<Camera>::Remove(*this);
}

}  // namespace atlas::engine
