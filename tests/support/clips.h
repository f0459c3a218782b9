#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <numbers>

#include "engine/core/system/process.h"
#include "engine/core/text.h"
#include "engine/media/microphone.h"
#include "engine/media/picture.h"

namespace atlas {

/// A recorded file as `ffprobe` and `ffmpeg` see it. Times are seconds.
class ClipFile {
public:
    explicit ClipFile(engine::Path file) : m_file(std::move(file)) {
        const std::string entries =
            "stream=codec_name,width,height:format=duration:"
            "packet=stream_index,pts_time,duration_time,flags";
        const std::string report = Run({"ffprobe", "-show_entries", entries, "-of", "csv", m_file});
        for (const std::string& line : engine::Split(report, "\n")) {
            const std::vector<std::string> f = engine::Split(line, ",");
            if (f[0] == "format") seconds = engine::ParseFloat(f.at(1)).value_or(0);
            if (f[0] == "stream") codecs.push_back(f.at(1));
            if (f[0] == "stream" && codecs.size() == 1)
                size = {*engine::ParseInt(f.at(2)), *engine::ParseInt(f.at(3))};
            if (f[0] != "packet" || f.at(1) != "0") continue;
            frame_times.push_back(engine::ParseFloat(f.at(2)).value());
            if (f.at(4).starts_with("K")) key_times.push_back(frame_times.back());
        }
    }

    std::vector<engine::Picture> Frames() const {
        const std::string bytes = Decode({"-fps_mode", "passthrough", "-enc_time_base", "-1", "-vf",
                                          "vflip", "-sws_flags", "accurate_rnd+full_chroma_int",
                                          "-pix_fmt", "rgba", "-f", "rawvideo"});
        const std::size_t frame_bytes = sizeof(engine::Pixel) * size.x * size.y;
        std::vector<engine::Picture> frames(bytes.size() / frame_bytes,
                                            engine::Picture(size.x, size.y));
        for (std::size_t i = 0; i < frames.size(); ++i) {
            std::memcpy(static_cast<void*>(frames[i].pixels.data()), &bytes[i * frame_bytes],
                        frame_bytes);
        }
        return frames;
    }

    /// When the sound is first and last loud.
    engine::Vec2 LoudSpan() const {
        const std::string bytes = Decode({"-ac", "1", "-f", "s8"});
        const auto loud = [](signed char sample) { return std::abs(sample) > 24; };
        const auto first = std::ranges::find_if(bytes, loud) - bytes.begin();
        const auto last = bytes.rend() - std::find_if(bytes.rbegin(), bytes.rend(), loud);
        return engine::Vec2(first, last) / static_cast<float>(engine::Microphone::kSampleRate);
    }

    /// The picture's first.
    std::vector<std::string> codecs;
    engine::IVec2 size;
    float seconds = 0;
    std::vector<float> frame_times, key_times;

private:
    static std::string Run(std::vector<std::string> command) {
        command.insert(command.begin() + 1, {"-v", "error"});
        engine::ProcessResult result = engine::RunProcess(command, 120);
        if (result.exit_code != 0)
            throw std::runtime_error(engine::Join(command, " ") + " has failed");
        return std::move(result.output);
    }
    std::string Decode(std::vector<std::string> options) const {
        options.insert(options.begin(), {"ffmpeg", "-xerror", "-i", m_file});
        options.push_back("-");
        return Run(std::move(options));
    }

    engine::Path m_file;
};

/// The files of a folder, oldest first; none if it is missing.
inline std::vector<engine::Path> FilesIn(const engine::Path& folder) {
    std::error_code ignored;
    std::vector<engine::Path> files(std::filesystem::directory_iterator(folder, ignored), {});
    std::ranges::sort(files, {}, [](const engine::Path& file) { return last_write_time(file); });
    return files;
}

/// 600 Hz as the microphone would deliver it; a sixtieth of a second holds whole waves.
inline std::vector<float> Tone(double seconds, float volume = 0.5f) {
    std::vector<float> samples;
    for (long i = 0; i < std::lround(seconds * engine::Microphone::kSampleRate); ++i) {
        const double phase = 2 * std::numbers::pi * 600 * i / engine::Microphone::kSampleRate;
        samples.insert(samples.end(), engine::Microphone::kChannels, volume * std::sin(phase));
    }
    return samples;
}

/// The largest difference in red, green or blue.
inline int Difference(engine::Pixel a, engine::Pixel b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

/// While it lives, no file of this process can grow beyond so many bytes.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        const rlimit limit{bytes, m_before.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { ::setrlimit(RLIMIT_FSIZE, &m_before); }

private:
    rlimit m_before;
};

}  // namespace atlas
