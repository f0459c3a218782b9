/*
 * Encodes pictures and optional sound into one MP4. The tracks are added before Begin, whose
 * header describes them. Each picture is converted, stamped and encoded, and its packet waits in
 * m_held until the next one gives its duration. SoundTrack counts samples to know where it stands
 * and compares that with the times it is given. Finish drains the pictures, then brings the sound
 * up to the same end and closes the container.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/media/module/muxer.h"
#include "engine/media/module/writers.h"

extern "C" {
#include <libswscale/swscale.h>
}

namespace atlas::engine {
namespace {

constexpr int kTicksPerSecond = 90000;
/// Sound comes in blocks, so its stamps jitter; only a larger slip is a real gap or overlap.
constexpr double kSlipSeconds = 0.1;

std::int64_t Ticks(double seconds) {
    return std::llround(seconds * kTicksPerSecond);
}

// The stamps sent to the encoder come from the running count in m_length, not from the times
// given, so they have no gaps.
class SoundTrack {
public:
    SoundTrack(Muxer& muxer, const Mp4Format& format)
        : m_muxer(muxer), m_rate(format.sample_rate), m_channels(format.channels) {
        m_track = muxer.AddTrack("aac", {{"aac_coder", "fast"}}, [&](AVCodecContext& codec) {
            codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
            codec.sample_rate = m_rate;
            codec.time_base = {1, m_rate};
            codec.bit_rate = format.audio_bit_rate;
            av_channel_layout_default(&codec.ch_layout, m_channels);
        });
    }

    /// A sound card's clock drifts against ours, and a device can fall silent for a while: gaps
    /// are filled and overlaps cut, so that the sound stays in step with the picture.
    void Add(std::span<const float> samples, double seconds) {
        const std::int64_t start = std::llround(seconds * m_rate);
        // The first block is aligned exactly. At 48 kHz the tolerance is 4800 samples: with
        // m_length at 48000, a block for 1.2 s starts at 57600 and gets 9600 samples of silence
        // before it, while one for 0.8 s loses its first 9600 samples per channel.
        if (m_length == 0 || std::abs(start - m_length) > kSlipSeconds * m_rate) {
            FillUpTo(start);
            // FillUpTo leaves m_length no lower than start, so the difference cannot wrap as
            // unsigned.
            const auto early = static_cast<std::size_t>(m_length - start) * m_channels;
            samples = samples.subspan(std::min(early, samples.size()));
        }
        for (std::size_t at = 0; at + m_channels <= samples.size(); at += m_channels) {
            Append(&samples[at]);
        }
    }

    void Finish(double seconds) {
        FillUpTo(std::llround(seconds * m_rate));
        // A last, shorter block has to go in before the null that flushes.
        if (m_filled > 0) EncodeBlock();
        Encode(nullptr);
    }

private:
    void FillUpTo(std::int64_t length) {
        while (m_length < length) Append(nullptr);
    }

    /// One sample of each channel; null for silence.
    void Append(const float* samples) {
        // The encoder may still hold the previous block's buffer, so each block starts by making
        // the frame writable.
        AVFrame& frame = m_filled == 0 ? m_track.Writable() : *m_track.frame;
        for (int channel = 0; channel < m_channels; ++channel) {
            // A NaN would pass through the clamp, so whatever is not finite becomes silence.
            const float sample = samples && std::isfinite(samples[channel]) ? samples[channel] : 0;
            reinterpret_cast<float*>(frame.data[channel])[m_filled] = std::clamp(sample, -1.f, 1.f);
        }
        ++m_length;
        if (++m_filled == m_track.codec->frame_size) EncodeBlock();
    }

    void EncodeBlock() {
        // Taken before m_filled is reset, this is the block's first sample: with blocks of 1024,
        // the third gets 3072 - 1024 = 2048.
        m_track.frame->pts = m_length - m_filled;
        m_track.frame->nb_samples = std::exchange(m_filled, 0);
        Encode(m_track.frame.get());
    }

    void Encode(const AVFrame* frame) {
        m_track.Encode(frame, [&](AvPtr<AVPacket> p) { m_muxer.Write(m_track, std::move(p)); });
    }

    Muxer& m_muxer;
    int m_rate, m_channels;
    Track m_track;
    /// In samples of one channel: all so far, and those of them that wait in the frame.
    std::int64_t m_length = 0;
    int m_filled = 0;
};

class Mp4Writer final : public ClipWriter {
public:
    Mp4Writer(int file, const Mp4Format& format) : m_format(format), m_muxer("mp4", file) {
        // The quickest preset, since without a GPU the same processors have to draw the scene.
        const Muxer::Options options{
            {"preset", "ultrafast"}, {"forced-idr", "1"}, {"x264-params", "keyint=infinite"}};
        m_video = m_muxer.AddTrack("libx264", options, [&](AVCodecContext& codec) {
            codec.width = format.width;
            codec.height = format.height;
            codec.time_base = {1, kTicksPerSecond};
            codec.framerate = av_d2q(format.frame_rate, 1001);
            codec.bit_rate = format.video_bit_rate;
            // Without B-frames the packets leave in display order, which WriteHeld needs to get a
            // duration from two neighbouring stamps.
            codec.max_b_frames = 0;
            codec.thread_count = 2;
            codec.pix_fmt = AV_PIX_FMT_YUV420P;
            codec.color_range = AVCOL_RANGE_MPEG;
            codec.colorspace = AVCOL_SPC_BT709;
            codec.color_primaries = AVCOL_PRI_BT709;
            codec.color_trc = AVCOL_TRC_IEC61966_2_1;
        });
        if (format.sample_rate > 0 && format.channels > 0) m_sound.emplace(m_muxer, format);

        m_converter.reset(sws_getContext(format.width, format.height, AV_PIX_FMT_RGBA, format.width,
                                         format.height, AV_PIX_FMT_YUV420P, SWS_AREA, nullptr,
                                         nullptr, nullptr));
        if (!m_converter) throw std::runtime_error("the picture's colours cannot be converted");
        const int* matrix = sws_getCoefficients(SWS_CS_ITU709);
        constexpr int kUnchanged = 1 << 16;
        // Full range goes in and limited range comes out, with the BT.709 matrix, to match what
        // the codec was told above; otherwise players would show wrong colours.
        sws_setColorspaceDetails(m_converter.get(), matrix, 1, matrix, 0, 0, kUnchanged,
                                 kUnchanged);
        m_muxer.Begin();
    }

    void AddFrame(const std::uint8_t* rgba, double seconds) override {
        AVFrame& frame = m_video.Writable();
        const int row_bytes = 4 * m_format.width;
        // The rows come bottom first, so reading starts at the last one in memory and steps back.
        const std::uint8_t* const top_row[4] = {rgba + (m_format.height - 1) * row_bytes};
        const int downwards[4] = {-row_bytes};
        sws_scale(m_converter.get(), top_row, downwards, 0, m_format.height, frame.data,
                  frame.linesize);

        // The first frame reaches back to the start, so that the clip does not open on nothing.
        m_latest = m_latest < 0 ? 0 : std::max(Ticks(seconds), m_latest + 1);
        // Stamps must keep rising: two frames that both come at 0.5 s get 45000 and 45001.
        frame.pts = m_latest;
        const std::int64_t interval = std::max<std::int64_t>(Ticks(m_format.key_frame_seconds), 1);
        const bool key = m_latest >= m_nextKey;
        // Key frames keep to a fixed grid, so a late one does not delay the next: with 2 s between
        // them, a frame at 200000 is key and sets m_nextKey to 360000.
        if (key) m_nextKey = (m_latest / interval + 1) * interval;
        frame.pict_type = key ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
        Encode(&frame);
    }

    void AddSound(std::span<const float> samples, double seconds) override {
        if (m_sound) m_sound->Add(samples, seconds);
    }

    void Finish(double seconds) override {
        // The last frame lasts at least 900 ticks, a hundredth of a second, even if the clip ends
        // at its stamp.
        const std::int64_t end = std::max(Ticks(seconds), m_latest + kTicksPerSecond / 100);
        Encode(nullptr);
        WriteHeld(end);
        if (m_sound) m_sound->Finish(static_cast<double>(end) / kTicksPerSecond);
        m_muxer.End();
    }

private:
    void Encode(const AVFrame* frame) {
        m_video.Encode(frame, [&](AvPtr<AVPacket> packet) {
            WriteHeld(packet->pts);
            m_held = std::move(packet);
        });
    }

    // Writes the waiting packet, if there is one, as lasting up to `until`, and leaves m_held
    // null. Frames at 0 and 3000 give the first a duration of 3000.
    void WriteHeld(std::int64_t until) {
        if (!m_held) return;
        m_held->duration = until - m_held->pts;
        m_muxer.Write(m_video, std::move(m_held));
    }

    Mp4Format m_format;
    Muxer m_muxer;
    Track m_video;
    std::optional<SoundTrack> m_sound;
    std::unique_ptr<SwsContext, void (*)(SwsContext*)> m_converter{nullptr, sws_freeContext};
    /// A frame's length is known only when the next one has come.
    AvPtr<AVPacket> m_held;
    std::int64_t m_latest = -1, m_nextKey = 0;
};

}  // namespace

std::unique_ptr<ClipWriter> MakeWriter(int file, const Mp4Format& format) {
    return std::make_unique<Mp4Writer>(file, format);
}

}  // namespace atlas::engine
