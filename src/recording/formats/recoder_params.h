#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/lifetime/statics.h"

namespace atlas {

/// The frame size, in pixels, and the video bit rate of a format's next clip.
class RecoderParams {
public:
    virtual ~RecoderParams() = default;

    /// Takes the host's "least width,least height,most width,most height,alignment" and applies it
    /// to the registered sets. A text that is unusable leaves the sizes to the screen alone.
    static void setRange(const std::optional<std::string>& range);
    /// The first registration of a tag wins.
    static void RegistParam(const std::string& tag, std::shared_ptr<RecoderParams> param);
    /// Null when there is none.
    static std::shared_ptr<RecoderParams> getParam(const std::string& tag);

    virtual int Width() const { return 0; }
    virtual int Height() const { return 0; }
    /// Applies the device's range.
    virtual void Clamp() {}
    /// Bits a second.
    virtual int BitRate() const { return 0; }
    /// Puts the pending setting in force. Every clip begins with this.
    virtual void Reflush() {}

protected:
    struct Device {
        /// Two sides each, in any order.
        std::optional<std::array<int, 2>> lowRange = std::array{0, 0}, highRange;
        int alignment = 0;
    };
    static inline engine::Static<Device> gDevice;

private:
    static inline engine::Static<
        std::vector<std::pair<std::string, std::shared_ptr<RecoderParams>>>>
        gAll;
};

/// Adds a pending setting, which a slider writes and the next clip applies.
class RecoderParamsRW : public RecoderParams {
public:
    virtual int MaxWH() const { return 0; }
    virtual void SetNewData(float) {}
    virtual int NewW() const { return 0; }
    virtual int NewH() const { return 0; }
    /// Takes the screen's sides again, for a window that has changed its size.
    virtual void Rescreen() {}
    /// "810x1080": the size that the pending setting would give now.
    virtual std::string Resolution() const;
};

/// Scales the screen's sides, as they were at its creation or its last `Rescreen`, by a divisor: 1
/// gives the most that the device allows and larger ones approach the least. The screen's
/// orientation at the time of asking decides which side is the width, so a turn alone needs no
/// `Rescreen`.
class RecoderParamsByDivClamp2 : public RecoderParamsRW {
public:
    RecoderParamsByDivClamp2();

    int Width() const override { return WidthAt(m_div); }
    int Height() const override { return HeightAt(m_div); }
    /// Only the first usable range counts.
    void Clamp() override { ClampRange(); }
    int BitRate() const override;
    void Reflush() override { m_div = m_divbuffer; }

    int MaxWH() const override;
    /// Ignores a divisor that is not above 0.
    void SetNewData(float d) override;
    int NewW() const override { return WidthAt(m_divbuffer); }
    int NewH() const override { return HeightAt(m_divbuffer); }
    /// Applies the device's range again when the sides have changed.
    void Rescreen() override;

private:
    /// Sides are multiples of this where the device says nothing else.
    static constexpr int kAlign = 16;

    void TakeScreen();
    void ClampRange();
    float Scale(float divisor) const { return m_resLow + (m_resUp - m_resLow) / divisor; }
    int Side(bool long_side, float divisor) const;
    int WidthAt(float divisor) const;
    int HeightAt(float divisor) const;
    int RoundedDown(int pixels) const { return pixels / m_align * m_align; }

    float m_resUp = 1, m_resLow = 0;
    float m_div = 1, m_divbuffer = 1;
    bool m_inited = false;
    int m_align = kAlign;
    int m_shortSc = 0, m_longSc = 0;
    int m_shortUp = 0, m_longUp = 0;
    int m_shortLow = kAlign, m_longLow = kAlign;
};

}  // namespace atlas
