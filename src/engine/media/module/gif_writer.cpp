#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/media/module/muxer.h"
#include "engine/media/module/palette.h"
#include "engine/media/module/writers.h"

namespace atlas::engine {
namespace {

constexpr int kTicksPerSecond = 100;
/// Players show a frame that is meant to be shorter than this for a tenth of a second.
constexpr std::int64_t kShortestTicks = 2;
constexpr std::uint32_t kOpaque = 0xFF000000;

class GifWriter final : public ClipWriter {
public:
    GifWriter(int file, const GifFormat& format)
        : m_muxer("gif", file), m_colors(static_cast<std::size_t>(format.width) * format.height) {
        // Whole frames: the encoder finds what has changed by index, and our palettes change too.
        m_track = m_muxer.AddTrack("gif", {{"gifflags", "0"}}, [&](AVCodecContext& codec) {
            codec.width = format.width;
            codec.height = format.height;
            codec.time_base = {1, kTicksPerSecond};
            codec.pix_fmt = AV_PIX_FMT_PAL8;
        });
        m_muxer.Begin();
    }

    void AddFrame(const std::uint8_t* rgba, double seconds) override {
        for (std::uint32_t& color : m_colors) {
            color = rgba[0] << 16 | rgba[1] << 8 | rgba[2];
            rgba += 4;
        }
        const Palette palette = FitPalette(m_colors);

        AVFrame& frame = m_track.Writable();
        std::ranges::transform(palette.colors, reinterpret_cast<std::uint32_t*>(frame.data[1]),
                               [](std::uint32_t color) { return color | kOpaque; });
        const std::uint32_t* color = m_colors.data();
        for (int y = frame.height - 1; y >= 0; --y) {
            std::uint8_t* row = frame.data[0] + y * frame.linesize[0];
            for (int x = 0; x < frame.width; ++x) row[x] = palette.index_of.at(*color++);
        }
        // Each frame is shown until the next one's time, so the clip plays in real time.
        m_latest = m_latest < 0 ? 0 : std::max(Ticks(seconds), m_latest + kShortestTicks);
        frame.pts = m_latest;
        Encode(&frame);
    }

    void Finish(double seconds) override {
        Encode(nullptr);
        if (m_latest >= 0)
            m_muxer.SetOption("final_delay", std::max(Ticks(seconds) - m_latest, kShortestTicks));
        m_muxer.End();
    }

private:
    void Encode(const AVFrame* frame) {
        m_track.Encode(frame,
                       [&](AvPtr<AVPacket> packet) { m_muxer.Write(m_track, std::move(packet)); });
    }

    static std::int64_t Ticks(double seconds) { return std::llround(seconds * kTicksPerSecond); }

    Muxer m_muxer;
    Track m_track;
    /// The time of the last frame, or -1 before the first.
    std::int64_t m_latest = -1;
    std::vector<std::uint32_t> m_colors;
};

}  // namespace

std::unique_ptr<ClipWriter> MakeWriter(int file, const GifFormat& format) {
    return std::make_unique<GifWriter>(file, format);
}

}  // namespace atlas::engine
