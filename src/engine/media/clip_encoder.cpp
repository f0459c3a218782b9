#include "engine/media/clip_encoder.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <fmt/chrono.h>
#include <sys/file.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>

#include "engine/core/async/workers.h"

namespace atlas::engine {
namespace {

constexpr char kModuleName[] = "atlas-encoders.so";
/// Some ten seconds of sound, committed once a frame. The writer fills in silence for what is lost.
constexpr std::size_t kQueuedEntries = 600;

/// The module stays loaded for the life of the process.
OpenClipWriter& LoadModule() {
    const Path path = std::filesystem::read_symlink("/proc/self/exe").parent_path() / kModuleName;
    void* module = ::dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    void* entry = module ? ::dlsym(module, kOpenClipWriter) : nullptr;
    if (!entry) throw std::runtime_error(::dlerror());
    return *reinterpret_cast<OpenClipWriter*>(entry);
}

[[noreturn]] void ThrowLastError(const Path& path) {
    throw std::system_error(errno, std::generic_category(), path.string());
}

}  // namespace

/// What the two threads share.
class ClipEncoder::Job {
public:
    Job(const Path& folder, const ClipFormat& format) : m_format(format) {
        const IVec2 size = Size();
        if (size.x < 1 || size.y < 1 || (!IsGif() && (size.x % 2 != 0 || size.y % 2 != 0))) {
            throw std::invalid_argument(fmt::format("a clip cannot be {}x{}", size.x, size.y));
        }
        std::filesystem::create_directories(folder);
        const std::string stem =
            fmt::format("atlas-{:%Y%m%d-%H%M%S}", fmt::localtime(std::time(nullptr)));
        for (int copy = 1; m_file < 0; ++copy) {
            m_path = folder / (stem + (copy > 1 ? fmt::format("-{}", copy) : "") +
                               (IsGif() ? ".gif" : ".mp4"));
            m_file = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (m_file < 0 && errno != EEXIST) ThrowLastError(m_path);
        }
        // Held while it is written, so that another run of the app leaves it alone.
        ::flock(m_file, LOCK_EX | LOCK_NB);
    }

    IVec2 Size() const {
        return std::visit([](const auto& kind) { return IVec2(kind.width, kind.height); },
                          m_format);
    }

    /// False if there was no room.
    bool PushFrame(const Picture& picture, double seconds) {
        std::unique_lock lock(m_mutex);
        if (IsGif()) m_changed.wait(lock, [&] { return m_frames < kQueuedFrames || !Open(); });
        if (!Open()) return true;
        if (m_frames == kQueuedFrames) return false;
        Entry entry{.seconds = seconds};
        if (!m_spare.empty()) {
            entry.pixels = std::move(m_spare.back());
            m_spare.pop_back();
        }
        entry.pixels = picture.pixels;
        ++m_frames;
        m_queue.push_back(std::move(entry));
        m_changed.notify_all();
        return true;
    }

    void PushSound(std::vector<float> samples, double seconds) {
        std::lock_guard lock(m_mutex);
        if (!Open() || m_queue.size() >= kQueuedEntries) return;
        m_queue.push_back({.samples = std::move(samples), .seconds = seconds});
        m_changed.notify_all();
    }

    void End(double seconds) {
        std::lock_guard lock(m_mutex);
        if (!m_end) m_end = seconds;
        m_changed.notify_all();
    }

    std::exception_ptr Failure() const {
        std::lock_guard lock(m_mutex);
        return m_failure;
    }

    /// For when `Run` has returned.
    std::optional<Path> Outcome() const {
        if (m_failure) std::rethrow_exception(m_failure);
        return m_written ? std::optional(m_path) : std::nullopt;
    }

    void Run() {
        std::exception_ptr failure;
        try {
            m_written = Write();
        } catch (...) {
            failure = std::current_exception();
        }
        ::close(m_file);
        if (!m_written) ::unlink(m_path.c_str());
        std::lock_guard lock(m_mutex);
        m_failure = failure;
        m_changed.notify_all();
    }

private:
    /// A frame or a run of samples.
    struct Entry {
        std::vector<Pixel> pixels;
        std::vector<float> samples;
        double seconds = 0;
    };

    bool IsGif() const { return std::holds_alternative<GifFormat>(m_format); }
    bool Open() const { return !m_end && !m_failure; }

    /// None at the clip's end.
    std::optional<Entry> Take() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return !m_queue.empty() || m_end; });
        if (m_queue.empty()) return std::nullopt;
        Entry entry = std::move(m_queue.front());
        m_queue.pop_front();
        return entry;
    }

    /// Whether there was a frame.
    bool Write() {
        std::unique_ptr<ClipWriter> writer;
        LoadModule()(m_file, m_format, writer);
        bool any = false;
        while (std::optional<Entry> entry = Take()) {
            if (entry->pixels.empty()) {
                writer->AddSound(entry->samples, entry->seconds);
                continue;
            }
            writer->AddFrame(reinterpret_cast<const std::uint8_t*>(entry->pixels.data()),
                             entry->seconds);
            any = true;
            std::lock_guard lock(m_mutex);
            m_spare.push_back(std::move(entry->pixels));
            --m_frames;
            m_changed.notify_all();
        }
        if (!any) return false;
        writer->Finish(*m_end);
        if (::fsync(m_file) != 0) ThrowLastError(m_path);
        return true;
    }

    const ClipFormat m_format;
    Path m_path;
    int m_file = -1;
    bool m_written = false;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Entry> m_queue;
    /// Frames that are queued or being encoded, and the memory of those that have been.
    std::size_t m_frames = 0;
    std::vector<std::vector<Pixel>> m_spare;
    std::optional<double> m_end;
    std::exception_ptr m_failure;
};

Future<> ClipEncoder::Prepare() {
    return Workers::Run([] {
        try {
            LoadModule();
        } catch (const std::exception& error) {
            LogError("the encoders cannot be loaded: {}", error.what());
        }
    });
}

void ClipEncoder::ClearUnfinished(const Path& folder) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        if (!entry.is_regular_file(ignored)) continue;
        const int file = ::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (file < 0) continue;
        if (::flock(file, LOCK_EX | LOCK_NB) == 0) {
            LogInfo("{} was left unfinished, and goes", entry.path().string());
            if (::unlink(entry.path().c_str()) != 0) LogError("{} stays", entry.path().string());
        }
        ::close(file);
    }
}

ClipEncoder::ClipEncoder(const Path& folder, const ClipFormat& format)
    : m_job(std::make_shared<Job>(folder, format)), m_thread([job = m_job] { job->Run(); }) {}

ClipEncoder::~ClipEncoder() {
    m_job->End(0);
}

IVec2 ClipEncoder::FrameSize() const {
    return m_job->Size();
}

void ClipEncoder::CommitFrame(const Picture& picture, double seconds) {
    assert(IVec2(picture.width, picture.height) == FrameSize());
    if (!m_job->PushFrame(picture, seconds)) ++m_dropped;
}

void ClipEncoder::CommitSamples(std::vector<float> samples, double seconds) {
    m_job->PushSound(std::move(samples), seconds);
}

std::exception_ptr ClipEncoder::Failure() const {
    return m_job->Failure();
}

Future<std::optional<Path>> ClipEncoder::Finish(double seconds) {
    assert(m_thread.joinable());
    if (m_dropped > 0) LogWarning("the encoder fell behind by {} frames", m_dropped);
    m_job->End(seconds);
    return Workers::Run([job = m_job, thread = std::move(m_thread)]() mutable {
        thread.join();
        return job->Outcome();
    });
}

}  // namespace atlas::engine
