#pragma once

#include <exception>
#include <optional>
#include <string>

#include "engine/render/camera.h"

namespace atlas {

/// A clip's file; none when there is no clip.
using ClipPath = std::optional<std::string>;

/// One output format. Once it is ready it records any number of clips, until it is detached. It is
/// held by a `shared_ptr`.
class RecorderStrategy {
public:
    using Err = engine::Action;

    virtual ~RecorderStrategy() = default;

    /// Attaches it to the host's object. `onInited` may be called at once, or be empty.
    virtual void Init(engine::SceneObject& This, engine::Action onInited) = 0;
    /// The clip before may still be finishing.
    virtual void doRecording(const engine::Ref<engine::Camera>& cam) = 0;
    /// Also cancels a start that is still pending, and then gives no path.
    virtual engine::Future<ClipPath> doStopRecording() = 0;
    virtual void showResult() = 0;
    /// Where the album has put the last clip.
    virtual void setPlatformPath(const std::string& str) = 0;
    virtual void detach() = 0;
    /// Hears of a start that fails after `doRecording` has returned.
    virtual void setOnErr(Err err) = 0;

    /// How the error channel names the format.
    virtual const char* Description() const = 0;
};

/// Logs it, tells the user, and triggers the error channel for that format.
void ReportRecordingFailure(const std::string& description, std::exception_ptr error);

}  // namespace atlas
