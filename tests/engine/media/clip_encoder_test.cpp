/*
 * Encodes small synthetic pictures and tones into clips, opens the files that result and compares
 * their codecs, times, pixels and sound with what went in. A frame enters through CommitFrame,
 * either directly, where a full queue costs the frame, or through Commit, which offers it again
 * until it is taken. Finish hands back a future, and Await keeps delivering the workers' results
 * until that future is done. The fixture owns the folder that the clips go to and stops the
 * workers before the folder is destroyed.
 */
#include "engine/media/clip_encoder.h"

#include <gmock/gmock.h>

#include <random>

#include "engine/core/async/workers.h"
#include "engine/core/lifetime/statics.h"
#include "support/clips.h"

namespace atlas::engine {
namespace {

using ::testing::ElementsAre, ::testing::FloatNear, ::testing::IsEmpty, ::testing::Pointwise;

constexpr int kWidth = 96, kHeight = 64;
constexpr Mp4Format kSilent{.width = kWidth, .height = kHeight, .video_bit_rate = 2000000};
/// Bottom left, bottom right, top left, top right.
constexpr Pixel kQuarters[] = {
    {200, 69, 47, 255}, {35, 43, 54, 0}, {0, 255, 0, 255}, {243, 234, 214, 255}};

Picture Quartered() {
    Picture picture(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Integer division makes each half 0 or 1. At x = 10, y = 40 the row is 2 * 40 / 64 =
            // 1 and the column 2 * 10 / 96 = 0, so the index is 2, the top left. Rows therefore
            // count from the bottom.
            picture.At(x, y) = kQuarters[2 * (2 * y / kHeight) + 2 * x / kWidth];
        }
    }
    return picture;
}

Picture Noise(int width, int height) {
    // One generator serves all calls, so successive pictures differ, while its default seed
    // repeats the same sequence in every run. Random pixels hardly compress, which loads the
    // encoder and fills a disk quickly.
    static std::minstd_rand random;
    Picture picture(width, height);
    for (Pixel& pixel : picture.pixels) pixel = std::bit_cast<Pixel>(std::uint32_t(random()));
    return picture;
}

class Encoders : public ::testing::Test {
protected:
    // The body of a destructor runs before the members are destroyed, so the workers have stopped
    // by the time the folder goes.
    ~Encoders() override {
        Workers::Stop();
        ResetStatics();
    }

    template <class T>
    static T Await(const Future<T>& future) {
        // A future that is already done is returned without a pause or a delivery.
        for (; !future.Done(); Workers::Deliver()) Pause();
        return future.Get();
    }
    /// Offers the frame until there is room for it.
    static void Commit(ClipEncoder& encoder, const Picture& picture, double seconds) {
        for (;; Pause()) {
            // A refused frame shows only as a rise in this count. Each retry raises it again, so a
            // test that counts dropped frames has to call CommitFrame itself.
            const int dropped = encoder.DroppedFrames();
            encoder.CommitFrame(picture, seconds);
            if (encoder.DroppedFrames() == dropped) return;
        }
    }
    static void Pause() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

    TemporaryFolder folder;
};

TEST_F(Encoders, AnMp4KeepsRealTimesAndIsUprightAndTrueInColour) {
    const std::vector<float> times{0, 0.016f, 0.5f, 1.99f, 2.01f, 2.02f, 3.5f, 4.3f, 4.4f};
    ClipEncoder encoder(folder.Get(), kSilent);
    for (const float time : times) Commit(encoder, Quartered(), time);
    // The last frame is sent at 4.4, so it is the argument of Finish that stretches the clip to 5
    // seconds.
    const ClipFile clip(Await(encoder.Finish(5)).value());

    EXPECT_THAT(clip.codecs, ElementsAre("h264"));
    EXPECT_EQ(clip.size, IVec2(kWidth, kHeight));
    EXPECT_NEAR(clip.seconds, 5, 0.01f);
    EXPECT_THAT(clip.frame_times, Pointwise(FloatNear(1e-3f), times));
    // A key frame is expected once two seconds have passed since the last one: 1.99 is too early
    // and 2.01 is not, 3.5 is only 1.49 later, and 4.3 is 2.29 later.
    EXPECT_THAT(clip.key_times, Pointwise(FloatNear(1e-3f), {0.0f, 2.01f, 4.3f}));
    const Picture frame = clip.Frames().back();
    for (int i = 0; i < 4; ++i) {
        // Samples the middle of each quarter, away from the edges that lossy coding blurs. For i =
        // 2 that is x = 24, y = 16 + 32 = 48.
        const Pixel seen =
            frame.At(kWidth / 4 + i % 2 * kWidth / 2, kHeight / 4 + i / 2 * kHeight / 2);
        EXPECT_LE(Difference(seen, kQuarters[i]), 3) << "quarter " << i;
    }
}

TEST_F(Encoders, SoundStaysInStepAcrossGapsAndOverlaps) {
    Mp4Format format = kSilent;
    format.sample_rate = Microphone::kSampleRate;
    format.channels = Microphone::kChannels;
    ClipEncoder encoder(folder.Get(), format);
    Commit(encoder, Quartered(), 0);
    // This one starts before the clip does and must not count as loud, since the loud span below
    // begins at 1.
    encoder.CommitSamples(Tone(0.5, 0), -0.2);
    // The device falls silent, and later delivers more than there was time for.
    encoder.CommitSamples(Tone(0.5), 1);
    // The second tone lasts from 1 to 1.5 and this one is stamped 1.2, an overlap of 0.3 seconds.
    // The sound has to end at 1.2 + 0.5 = 1.7, not at 2 as it would if the tones were laid end to
    // end.
    encoder.CommitSamples(Tone(0.5), 1.2);
    const ClipFile clip(Await(encoder.Finish(3)).value());

    EXPECT_THAT(clip.codecs, ElementsAre("h264", "aac"));
    EXPECT_NEAR(clip.seconds, 3, 0.03f);
    const Vec2 loud = clip.LoudSpan();
    EXPECT_NEAR(loud.x, 1, 0.01f);
    EXPECT_NEAR(loud.y, 1.7f, 0.01f);
}

TEST_F(Encoders, AGifHasEveryFrameAtItsOwnTimeEachWithItsOwnPalette) {
    Picture shaded(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // The largest values are 245, 163 and 129, so nothing wraps. Red and green alone make
            // all 96 * 64 = 6144 pixels different, far more than the 256 colours of a GIF palette.
            shaded.At(x, y) =
                Pixel{static_cast<std::uint8_t>(150 + x), static_cast<std::uint8_t>(100 + y),
                      static_cast<std::uint8_t>(90 + (x + y) / 4), 255};
        }
    }
    ClipEncoder encoder(folder.Get(), GifFormat{kWidth, kHeight});
    // More than the queue holds, at a rendered frame in sixteen; the second comes too soon to be
    // shown for its own time, so it is put off.
    std::vector<Picture> sent;
    std::vector<float> times{0, 0.001f};
    // The times run from 32 / 60 = 0.53 to 304 / 60 = 5.07, which leaves the last frame some time
    // before the end at 5.5.
    for (int i = 2; i < 20; ++i) times.push_back(i * 16 / 60.0f);
    for (std::size_t i = 0; i < times.size(); ++i)
        encoder.CommitFrame(sent.emplace_back(i % 2 ? shaded : Quartered()), times[i]);
    const ClipFile clip(Await(encoder.Finish(5.5)).value());

    EXPECT_THAT(clip.codecs, ElementsAre("gif"));
    EXPECT_NEAR(clip.seconds, 5.5f, 1e-3f);
    // GIF delays count hundredths of a second. The tolerance below covers rounding to the nearest
    // one, which is off by 0.005 at most.
    times[1] = 0.02f;
    EXPECT_THAT(clip.frame_times, Pointwise(FloatNear(0.006f), times));
    const std::vector<Picture> frames = clip.Frames();
    ASSERT_EQ(frames.size(), sent.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        int worst = 0;
        for (std::size_t at = 0; at < sent[i].pixels.size(); ++at) {
            worst = std::max(worst, Difference(frames[i].pixels[at], sent[i].pixels[at]));
        }
        // Odd frames are the shaded ones, whose colours have to be approximated. The four flat
        // colours of the even frames fit a palette exactly, so a palette shared between frames
        // would show up here.
        EXPECT_LE(worst, i % 2 ? 4 : 0) << "frame " << i;
    }
}

TEST_F(Encoders, AnMp4ThatFallsBehindLeavesFramesOutAndIsPlayableEvenIfAbandoned) {
    constexpr int kFrames = 200;
    const Picture noise = Noise(320, 240);
    int dropped = 0;
    {
        ClipEncoder encoder(folder.Get(),
                            Mp4Format{.width = 320, .height = 240, .video_bit_rate = 100000});
        // Calls CommitFrame without retrying, so noise at a low bit rate outruns the encoder and
        // frames are lost.
        for (int i = 0; i < kFrames; ++i) encoder.CommitFrame(noise, i / 60.0);
        // The encoder is destroyed at the end of this block without a call to Finish, so the count
        // has to be taken before that. The file is opened only afterwards.
        dropped = encoder.DroppedFrames();
    }
    EXPECT_GT(dropped, 0);
    EXPECT_EQ(ClipFile(FilesIn(folder.Get()).at(0)).Frames().size(), kFrames - dropped);
}

TEST_F(Encoders, WhatCannotBeAClipLeavesNoFile) {
    // The width is odd, while the height is one that the other tests use.
    EXPECT_THROW(ClipEncoder(folder.Get(), Mp4Format{.width = 95, .height = 64}),
                 std::invalid_argument);
    EXPECT_THROW(ClipEncoder(folder.Get(), GifFormat{}), std::invalid_argument);
    EXPECT_THROW(ClipEncoder("/proc/nowhere", kSilent), std::system_error);
    // No frame was ever committed, so the future holds no path instead of an error.
    EXPECT_EQ(Await(ClipEncoder(folder.Get(), kSilent).Finish(1)), std::nullopt);

    for (const ClipFormat& format : {ClipFormat(kSilent), ClipFormat(GifFormat{kWidth, kHeight})}) {
        ClipEncoder encoder(folder.Get(), format);
        // Declared after the encoder, so it is destroyed first, on every pass of the loop.
        const FullDisk full(2000);
        // Writing happens behind the calls, so the failure may surface some frames late. The bound
        // of 2000 ends the loop if it never does.
        for (int i = 0; i < 2000 && !encoder.Failure(); ++i) {
            Commit(encoder, Noise(kWidth, kHeight), i / 60.0);
        }
        EXPECT_TRUE(encoder.Failure());
        EXPECT_THROW(Await(encoder.Finish(1)), std::system_error);
    }
    // Covers everything above: the refused formats, the empty clip and both clips that ran out of
    // space.
    EXPECT_THAT(FilesIn(folder.Get()), IsEmpty());
}

TEST_F(Encoders, OnlyTheClipsThatNoEncoderIsWritingAreClearedAsUnfinished) {
    WriteFileAtomically(folder / "killed.mp4", "half a clip");
    {
        ClipEncoder encoder(folder.Get(), kSilent);
        Commit(encoder, Quartered(), 0);
        ClipEncoder::ClearUnfinished(folder.Get());
        // One of the two files is gone. That it was the planted one shows below, where the
        // survivor opens as a clip with one frame.
        ASSERT_EQ(FilesIn(folder.Get()).size(), 1u);
        EXPECT_TRUE(Await(encoder.Finish(1)));
    }
    EXPECT_EQ(ClipFile(FilesIn(folder.Get()).at(0)).Frames().size(), 1u);
}

TEST_F(Encoders, TheMicrophoneHearsTheSoundSystemsDeviceIfThereIsOne) {
    ::setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_EQ(Await(Microphone::Open()), nullptr);

    const std::vector<float> tone = Tone(0.1);
    // The file holds raw floats of four bytes each, which SDL's disk driver plays back as if they
    // were recorded.
    WriteFileAtomically(folder / "tone",
                        {reinterpret_cast<const char*>(tone.data()), 4 * tone.size()});
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILEIN", (folder / "tone").c_str(), 1);
    const std::shared_ptr<Microphone> microphone = Await(Microphone::Open());
    ::unsetenv("SDL_AUDIODRIVER");
    ASSERT_NE(microphone, nullptr);
    while (microphone->Position() < Microphone::kSampleRate / 10) Pause();
    std::int64_t position = 0;
    // More than the tone may have arrived by now, so the excess is cut off before comparing.
    std::vector<float> heard = microphone->ReadFrom(position);
    heard.resize(tone.size());
    EXPECT_EQ(heard, tone);
}

TEST(Microphone, KeepsOnlyTheLastSeconds) {
    Microphone microphone;
    const std::vector<float> second(Microphone::kSampleRate * Microphone::kChannels);
    // Two seconds more than are kept, so position 0 has already been discarded and reading from it
    // starts at the oldest sample still held.
    for (int i = 0; i < Microphone::kKeptSeconds + 2; ++i) microphone.Hear(second);
    std::int64_t position = 0;
    EXPECT_EQ(microphone.ReadFrom(position).size(), Microphone::kKeptSeconds * second.size());
    microphone.Hear(std::array{0.25f, 0.5f});
    // The first read moved the position to the end, so only the new samples come back. All the
    // earlier ones were zero and cannot be mistaken for them.
    EXPECT_THAT(microphone.ReadFrom(position), ElementsAre(0.25f, 0.5f));
}

}  // namespace
}  // namespace atlas::engine
