#pragma once

#include <functional>
#include <initializer_list>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace atlas::engine {

struct AvDeleter {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFormatContext* format) const { avformat_free_context(format); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(AVIOContext* io) const {
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
};
template <class T>
using AvPtr = std::unique_ptr<T, AvDeleter>;

/// Throws for one of FFmpeg's error codes, saying what was being done.
void Check(int result, const char* doing);

/// One stream of a file, with its encoder.
struct Track {
    AvPtr<AVCodecContext> codec;
    AVStream* stream = nullptr;
    /// Of the encoder's size and format, to be filled for `Encode`.
    AvPtr<AVFrame> frame;

    /// Makes `frame` safe to overwrite.
    AVFrame& Writable();
    /// Hands `take` the packets that become ready. Null flushes the encoder.
    void Encode(const AVFrame* input, const std::function<void(AvPtr<AVPacket>)>& take);
};

/// A container that is written to an open file. Add the tracks, `Begin`, `Write`, `End`.
class Muxer {
public:
    using Options = std::initializer_list<std::pair<const char*, const char*>>;

    Muxer(const char* container, int file);
    Muxer(const Muxer&) = delete;
    /// A file that was begun and never ended still gets its trailer: some containers hold a
    /// packet back until then, and free it nowhere else.
    ~Muxer();

    Track AddTrack(const char* encoder, Options options,
                   const std::function<void(AVCodecContext&)>& configure);
    void Begin();
    /// Sets one of the container's own options; some are read only when the file ends.
    void SetOption(const char* name, std::int64_t value);
    /// The packet's times are in its encoder's time base.
    void Write(const Track& track, AvPtr<AVPacket> packet);
    void End();

private:
    /// Throws the file's own error, if it has had one, in preference to the library's.
    void CheckWritten(int result) const;

    int m_file;
    int m_fileError = 0;
    bool m_open = false;
    AvPtr<AVIOContext> m_io;
    AvPtr<AVFormatContext> m_format;
};

}  // namespace atlas::engine
