/*
 * Runs the life of a clip for the formats built on it. Beginning one sets up the encoder and its
 * camera input and starts a routine that commits sound and watches for failure each frame;
 * finishing takes the clip out, commits the last sound and turns the encoder's result into a path.
 */
#include "recording/formats/clip_strategy.h"

#include "engine/core/system/viewer.h"
#include "recording/panel/saved_notice.h"

namespace atlas {

void ClipStrategy::Attach(engine::SceneObject& host, const std::string& tag) {
    m_param = RecoderParams::getParam(tag);
    m_att = host.AddComponent<innerAttach>();
    // The component now owns the strategy, which must already be held by a `shared_ptr` for this
    // call.
    m_att->This = shared_from_this();
}

const RecoderParams& ClipStrategy::FreshParams() {
    if (!m_param) throw std::logic_error("the format has no parameter set");
    m_param->Reflush();
    return *m_param;
}

ClipStrategy::Clip& ClipStrategy::BeginClip(const engine::ClipFormat& format,
                                            std::optional<RealtimeClock> clock,
                                            const engine::Ref<engine::Camera>& cam) {
    assert(!m_clip);
    auto clip = std::make_unique<Clip>();
    clip->recorder =
        std::make_shared<engine::ClipEncoder>(engine::Folders::Current().cache / kFolder, format);
    clip->clock = clock;
    clip->cameraInputLast.emplace(clip->recorder, clock, cam);
    // Stored once the encoder and the camera input exist, so that a throw from either leaves no
    // half-made clip; and before the routine starts, because `Tend` works on `m_clip`.
    m_clip = std::move(clip);
    m_clip->tending = m_att->StartRoutine(Tend());
    return *m_clip;
}

engine::Routine ClipStrategy::Tend() {
    std::exception_ptr failure;
    while (!failure) {
        co_await engine::NextFrame{};
        if (m_clip->audioInput) m_clip->audioInput->Commit();
        failure = m_clip->recorder->Failure();
    }
    // Tells `FinishClip`, which will meet the same failure again, not to report it twice.
    m_clip->failure_reported = true;
    ReportRecordingFailure(Description(), failure);
}

engine::Future<ClipPath> ClipStrategy::FinishClip(std::string saved_text) {
    engine::Future<ClipPath> result;
    // Taken out first, so that the next clip can begin while this one is being finished.
    const std::unique_ptr<Clip> clip = std::move(m_clip);
    if (!clip) {
        result.Complete(std::nullopt);
        return result;
    }
    // `Tend` reads `m_clip`, which is empty by now, so it must not run for another frame.
    clip->tending.Stop();
    if (clip->audioInput) clip->audioInput->Commit();
    // The continuation holds the strategy, which may be detached before the encoder is done. The
    // flag can be copied, since the stopped routine no longer changes it.
    clip->recorder->Finish(clip->clock ? clip->clock->Timestamp() : 0)
        .Then([self = shared_from_this(), result, saved_text = std::move(saved_text),
               reported = clip->failure_reported](
                  const engine::Future<std::optional<engine::Path>>& finished) {
            ClipPath path;
            try {
                if (const auto file = finished.Get()) path = file->string();
            } catch (...) {
                if (!reported)
                    ReportRecordingFailure(self->Description(), std::current_exception());
                return result.Fail(std::current_exception());
            }
            if (path) {
                self->m_path = path;
                engine::LogInfo("{}{}", saved_text, *path);
            }
            result.Complete(path);
        });
    return result;
}

engine::Routine ClipStrategy::Show(std::string file) {
    const engine::Future<bool> opening = engine::Viewer::Open(file);
    const bool opened = co_await opening;
    if (opened) co_return;
    engine::LogWarning("there is no viewer for {}", file);
    // Inactive objects are searched too, so a hidden notice is found; without one, the warning
    // above is all that remains.
    if (const auto notice =
            engine::SceneObject::FindOfType<SavedNotice>(engine::Inactive::Include)) {
        notice->Show(file);
    }
}

}  // namespace atlas
