/*
 * Maps each stroke's id to the camera state and to whether the figure was active and transparent
 * when the stroke was made. New strokes and stored views fill the map, deletion removes an entry,
 * and activating a stroke outside editing applies its entry to the camera and then the figure.
 */
#include "annotation/editor/enviorment_recorder.h"

#include "annotation/strokes/stroke.h"
#include "body/skin/select_body.h"
#include "input/camera/camera_controller.h"
#include "shell/services/singleton.h"

namespace atlas {
namespace {

/// Empty in a scene without the figure, where only the camera's pose is kept.
engine::Ref<SelectBody> Body() {
    return engine::SceneObject::FindOfType<SelectBody>(engine::Inactive::Include);
}

/// False for a stored pose that makes no sense.
bool GlideTo(const StrokeEnviroment& view) {
    try {
        Singleton<ICameraController>::Instance()->LerpTo(view.camera_state);
        return true;
    } catch (const std::exception& error) {
        engine::LogError("{}", error.what());
        return false;
    }
}

}  // namespace

void EnviormentRecorder::OnStrokeNew(Stroke& stroke, Sender) {
    const engine::Ref<SelectBody> body = Body();
    // Without a figure this records "not transparent" and "active".
    const StrokeEnviroment view{Singleton<ICameraController>::Instance()->DumpState(),
                                body && body->Transparent(), !body || body->Object().ActiveSelf()};
    // `try_emplace` leaves an existing entry alone, so a repeated id keeps its first view and only
    // logs.
    if (!m_stroke_views.try_emplace(stroke.ID(), view).second) {
        engine::LogError("Stroke {} has a view already", stroke.ID());
    }
}

void EnviormentRecorder::OnStrokeDelete(Stroke& stroke, Sender) {
    m_stroke_views.erase(stroke.ID());
}

void EnviormentRecorder::OnStrokeActive(Stroke& stroke, Sender) {
    if (This.Drawable()) return;
    const auto view = GetEnviorment(stroke.ID());
    if (!view) return engine::LogError("Stroke {} has no view", stroke.ID());
    // The camera goes first, so a refused pose leaves the figure as it is.
    if (!GlideTo(*view)) return;
    const engine::Ref<SelectBody> body = Body();
    if (!body) return;
    body->Object().SetActive(view->body_active);
    body->SetTransparent(view->body_transparent);
}

std::optional<StrokeEnviroment> EnviormentRecorder::GetEnviorment(int id) const {
    const auto found = m_stroke_views.find(id);
    if (found == m_stroke_views.end()) return std::nullopt;
    return found->second;
}

void EnviormentRecorder::AddEnviorment(const StrokeEnviroment& enviroment, int id) {
    // Unlike `OnStrokeNew`, this replaces an existing view, and the entry stays even if the camera
    // refuses the pose.
    m_stroke_views[id] = enviroment;
    GlideTo(enviroment);
}

}  // namespace atlas
