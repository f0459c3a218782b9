/*
 * Joins FFmpeg's encoders and containers to an open file descriptor, with failures turned into
 * exceptions. AddTrack opens an encoder and makes its stream and reusable frame; Track::Encode
 * turns frames into packets, and Write passes them to the container. The container's bytes come
 * back through the callbacks set up in the constructor, which keep a failed write's errno in
 * m_fileError for CheckWritten. Tracks must be added before Begin, and End comes last.
 */
#include "engine/media/module/muxer.h"

#include <unistd.h>

#include <stdexcept>
#include <string>
#include <system_error>

extern "C" {
#include <libavutil/opt.h>
}

namespace atlas::engine {
namespace {

constexpr int kBufferBytes = 1 << 15;

template <class T>
AvPtr<T> Own(T* allocated) {
    if (!allocated) throw std::bad_alloc();
    return AvPtr<T>(allocated);
}

// The codec must be open by now, since a sound encoder sets frame_size only then.
AvPtr<AVFrame> FrameFor(const AVCodecContext& codec) {
    AvPtr<AVFrame> frame = Own(av_frame_alloc());
    if (codec.codec_type == AVMEDIA_TYPE_VIDEO) {
        frame->format = codec.pix_fmt;
        frame->width = codec.width;
        frame->height = codec.height;
    } else {
        frame->format = codec.sample_fmt;
        frame->nb_samples = codec.frame_size;
        Check(av_channel_layout_copy(&frame->ch_layout, &codec.ch_layout), "laying out the sound");
    }
    Check(av_frame_get_buffer(frame.get(), 0), "making a frame");
    return frame;
}

}  // namespace

void Check(int result, const char* doing) {
    if (result >= 0) return;
    char cause[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(result, cause, sizeof cause);
    throw std::runtime_error(std::string(doing) + ": " + cause);
}

AVFrame& Track::Writable() {
    Check(av_frame_make_writable(frame.get()), "making a frame");
    return *frame;
}

// One frame may give no packet or several. Reading goes on until the encoder wants more input or,
// after a flush, has ended.
void Track::Encode(const AVFrame* input, const std::function<void(AvPtr<AVPacket>)>& take) {
    Check(avcodec_send_frame(codec.get(), input), "encoding");
    for (;;) {
        AvPtr<AVPacket> packet = Own(av_packet_alloc());
        const int result = avcodec_receive_packet(codec.get(), packet.get());
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
        Check(result, "encoding");
        take(std::move(packet));
    }
}

Muxer::Muxer(const char* container, int file) : m_file(file) {
    const auto write = [](void* muxer, std::uint8_t* bytes, int count) {
        Muxer& self = *static_cast<Muxer*>(muxer);
        // A write may take only part: of 32768 bytes it might take 20000, and the next turn sends
        // the other 12768.
        for (int done = 0; done < count;) {
            const ssize_t written = ::write(self.m_file, bytes + done, count - done);
            if (written < 0 && errno == EINTR) continue;
            if (written < 0) return AVERROR(self.m_fileError = errno);
            done += static_cast<int>(written);
        }
        return count;
    };
    const auto seek = [](void* muxer, std::int64_t offset, int whence) -> std::int64_t {
        if (whence & AVSEEK_SIZE) return AVERROR(ENOSYS);
        return ::lseek(static_cast<Muxer*>(muxer)->m_file, offset, whence);
    };
    auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferBytes));
    if (!buffer) throw std::bad_alloc();
    // The callbacks get `this` as their argument, so the Muxer must stay at one address. The
    // buffer now belongs to m_io.
    m_io = Own(avio_alloc_context(buffer, kBufferBytes, 1, this, nullptr, write, seek));

    AVFormatContext* format = nullptr;
    Check(avformat_alloc_output_context2(&format, nullptr, container, nullptr), container);
    m_format.reset(format);
    m_format->pb = m_io.get();
}

Track Muxer::AddTrack(const char* encoder, Options options,
                      const std::function<void(AVCodecContext&)>& configure) {
    const AVCodec* kind = avcodec_find_encoder_by_name(encoder);
    if (!kind) Check(AVERROR_ENCODER_NOT_FOUND, encoder);
    AvPtr<AVCodecContext> codec = Own(avcodec_alloc_context3(kind));
    configure(*codec);
    for (const auto& [name, value] : options)
        Check(av_opt_set(codec->priv_data, name, value, 0), name);
    // Must be set before the encoder opens: such containers keep the codec's headers in their own,
    // not in the packets.
    if (m_format->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(codec.get(), kind, nullptr), encoder);

    AVStream* stream = avformat_new_stream(m_format.get(), nullptr);
    if (!stream) throw std::bad_alloc();
    // Only a request: avformat_write_header may choose another base, which is why Write converts
    // the times.
    stream->time_base = codec->time_base;
    Check(avcodec_parameters_from_context(stream->codecpar, codec.get()), encoder);
    AvPtr<AVFrame> frame = FrameFor(*codec);
    return {std::move(codec), stream, std::move(frame)};
}

Muxer::~Muxer() {
    // The result is dropped, as a destructor must not throw.
    if (m_open) av_write_trailer(m_format.get());
}

void Muxer::Begin() {
    CheckWritten(avformat_write_header(m_format.get(), nullptr));
    m_open = true;
}

void Muxer::SetOption(const char* name, std::int64_t value) {
    Check(av_opt_set_int(m_format->priv_data, name, value, 0), name);
}

void Muxer::Write(const Track& track, AvPtr<AVPacket> packet) {
    av_packet_rescale_ts(packet.get(), track.codec->time_base, track.stream->time_base);
    packet->stream_index = track.stream->index;
    CheckWritten(av_interleaved_write_frame(m_format.get(), packet.get()));
}

void Muxer::End() {
    // Cleared first, so that the destructor does not write a second trailer if this one fails.
    m_open = false;
    const int result = av_write_trailer(m_format.get());
    // Flushed before the check, since a failed write may show only now.
    avio_flush(m_io.get());
    CheckWritten(result);
}

void Muxer::CheckWritten(int result) const {
    if (m_fileError != 0) throw std::system_error(m_fileError, std::generic_category(), "writing");
    Check(result, "writing");
}

}  // namespace atlas::engine
