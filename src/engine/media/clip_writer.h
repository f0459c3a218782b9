#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <variant>

/// All that the programs and the encoder module know of each other. The module links nothing of
/// ours, so only the standard library may be used here.
namespace atlas::engine {

/// H.264 and AAC. Both sides must be even. Bit rates are bits a second.
struct Mp4Format {
    int width = 0, height = 0;
    /// Nominal: every frame is shown at its own time stamp.
    float frame_rate = 25;
    /// 0 for no sound track.
    int sample_rate = 0, channels = 0;
    int video_bit_rate = 0;
    float key_frame_seconds = 2;
    int audio_bit_rate = 64000;
};

/// Loops for ever. Each frame has a palette fitted to it, and is shown until the next one's time
/// stamp, in hundredths of a second; the first is shown from the start.
struct GifFormat {
    int width = 0, height = 0;
};

using ClipFormat = std::variant<Mp4Format, GifFormat>;

/// Encodes one clip, on the caller's thread. Times are seconds from the clip's start. A failed
/// write throws `std::system_error`, and anything else `std::runtime_error`.
class ClipWriter {
public:
    virtual ~ClipWriter() = default;

    /// RGBA of the format's size, bottom row first. Alpha is ignored.
    virtual void AddFrame(const std::uint8_t* rgba, double seconds) = 0;
    /// Interleaved samples that begin at that time.
    virtual void AddSound(std::span<const float>, double /*seconds*/) {}
    /// The last frame is held until then.
    virtual void Finish(double seconds) = 0;
};

/// The module's one export. The file descriptor stays the caller's.
using OpenClipWriter = void(int file, const ClipFormat& format,
                            std::unique_ptr<ClipWriter>& writer);
inline constexpr char kOpenClipWriter[] = "AtlasOpenClipWriter";

}  // namespace atlas::engine
