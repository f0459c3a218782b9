#pragma once

#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/async/future.h"
#include "engine/media/clip_writer.h"
#include "engine/media/picture.h"

namespace atlas::engine {

/// Encodes one MP4 or GIF clip on a thread of its own, behind a short queue. Times are seconds from
/// the clip's start. For the main thread.
class ClipEncoder {
public:
    /// Frames that may wait. Beyond that an MP4 leaves frames out, and a GIF makes the caller wait.
    static constexpr std::size_t kQueuedFrames = 6;

    /// Has a worker load the encoders, which takes a moment the first time; else the first clip
    /// does it. It never fails: the clips do.
    static Future<> Prepare();

    /// Removes the files in the folder that no encoder is writing: clips that a run which was
    /// stopped left unfinished. Logs what it cannot remove.
    static void ClearUnfinished(const Path& folder);

    /// Makes a new file in the folder, named after the time. Throws `std::system_error` if it
    /// cannot, and `std::invalid_argument` for a size that the format cannot have.
    ClipEncoder(const Path& folder, const ClipFormat& format);
    /// Waits for the file, which stays playable even without `Finish`.
    ~ClipEncoder();

    IVec2 FrameSize() const;
    /// The picture must have the frame size. Both do nothing after a failure or `Finish`.
    void CommitFrame(const Picture& picture, double seconds);
    /// Interleaved, in the format's rate and channels.
    void CommitSamples(std::vector<float> samples, double seconds);
    int DroppedFrames() const { return m_dropped; }

    /// What has ended the clip early, if anything.
    std::exception_ptr Failure() const;
    /// Ends the clip at that time; once only. The future has the file when it is safely on disk,
    /// or none for a clip without a frame. A clip that fails leaves no file.
    Future<std::optional<Path>> Finish(double seconds);

private:
    class Job;

    std::shared_ptr<Job> m_job;
    std::jthread m_thread;
    int m_dropped = 0;
};

}  // namespace atlas::engine
