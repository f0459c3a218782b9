/*
 * Works out a clip's frame size and bit rate from the screen, the device's range and a quality
 * divisor. `setRange` stores the range in a record that the sets share, then clamps the registered
 * ones; a set made later clamps itself in its constructor, so either order works. `SetNewData`
 * only writes the pending divisor, which `NewW` and `NewH` preview. `Width`, `Height` and
 * `BitRate` follow it after `Reflush`.
 */
#include "recording/formats/recoder_params.h"

#include <algorithm>
#include <tuple>

#include "engine/core/screen.h"
#include "engine/core/text.h"

namespace atlas {
namespace {

/// Bits a second at the screen's own size.
constexpr float kFullBitRate = 11819520;

// Fewer than five parts, or one that is not a number, fails the whole text; parts after the fifth
// are ignored.
std::optional<std::array<int, 5>> ParseRange(std::string_view text) {
    const std::vector<std::string> parts = engine::Split(text, ",");
    std::array<int, 5> numbers;
    if (parts.size() < numbers.size()) return std::nullopt;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::optional<int> number = engine::ParseInt(parts[i]);
        if (!number) return std::nullopt;
        numbers[i] = *number;
    }
    return numbers;
}

}  // namespace

void RecoderParams::setRange(const std::optional<std::string>& range) {
    engine::LogInfo("RecoderParams {}", range.value_or(""));
    const auto numbers = ParseRange(range.value_or(""));
    // `RoundedDown` divides by the alignment, so one of 0 or less rejects the range.
    if (!numbers || numbers->back() <= 0) {
        // Both are set or cleared together with a range, so `ClampRange` need only test
        // `highRange`.
        gDevice->lowRange = gDevice->highRange = std::nullopt;
        return;
    }
    const auto [low_a, low_b, high_a, high_b, alignment] = *numbers;
    *gDevice = {std::array{low_a, low_b}, std::array{high_a, high_b}, alignment};
    for (const auto& [tag, param] : *gAll) param->Clamp();
}

void RecoderParams::RegistParam(const std::string& tag, std::shared_ptr<RecoderParams> param) {
    if (param && !getParam(tag)) gAll->emplace_back(tag, std::move(param));
}

std::shared_ptr<RecoderParams> RecoderParams::getParam(const std::string& tag) {
    for (const auto& [registered, param] : *gAll) {
        if (registered == tag) return param;
    }
    return nullptr;
}

std::string RecoderParamsRW::Resolution() const {
    return fmt::format("{}x{}", NewW(), NewH());
}

RecoderParamsByDivClamp2::RecoderParamsByDivClamp2() {
    TakeScreen();
}

void RecoderParamsByDivClamp2::Rescreen() {
    // By value: the two-argument minmax would give references to the temporaries.
    const auto [short_side, long_side] =
        std::minmax({engine::Screen::Width(), engine::Screen::Height()});
    // A turn from 1080x2400 to 2400x1080 sorts to the same pair and keeps the limits.
    if (short_side != m_shortSc || long_side != m_longSc) TakeScreen();
}

// Resets the limits to the screen's own before applying the range, since without one `ClampRange`
// changes nothing. The divisors stay, and so does the chosen quality.
void RecoderParamsByDivClamp2::TakeScreen() {
    std::tie(m_shortSc, m_longSc) =
        std::minmax({engine::Screen::Width(), engine::Screen::Height()});
    m_resUp = 1;
    m_resLow = 0;
    m_align = m_shortLow = m_longLow = kAlign;
    m_shortUp = RoundedDown(m_shortSc);
    m_longUp = RoundedDown(m_longSc);
    m_inited = false;
    ClampRange();
}

void RecoderParamsByDivClamp2::ClampRange() {
    if (m_inited || !gDevice->highRange) return;
    m_inited = true;
    const auto [short_up, long_up] = std::ranges::minmax(*gDevice->highRange);
    const auto [short_low, long_low] = std::ranges::minmax(*gDevice->lowRange);
    const auto short_side = static_cast<float>(m_shortSc), long_side = static_cast<float>(m_longSc);
    // The tighter side decides, and 1 forbids enlarging: a 1080x2400 screen with a most of
    // 1080x1920 gives min(1, 0.8, 1) = 0.8.
    m_resUp = std::min({short_up / short_side, long_up / long_side, 1.0f});
    m_resLow = std::max(short_low / short_side, long_low / long_side);
    engine::LogError("ClampInit _resUp:{}({},{})| _resLow:{}({},{})", m_resUp, m_resUp * short_side,
                     m_resUp * long_side, m_resLow, m_resLow * short_side, m_resLow * long_side);

    // Has to precede the limits below, as `RoundedDown` reads it.
    m_align = gDevice->alignment;
    m_shortUp = RoundedDown(short_up);
    m_longUp = RoundedDown(long_up);
    // Always above the device's least, also when that is aligned already.
    m_shortLow = RoundedDown(short_low + m_align);
    // With an alignment of 16, both 96 and 100 give 112.
    m_longLow = RoundedDown(long_low + m_align);
}

// With no range, 1080 at a divisor of 2 gives 540, rounded down to 528. The upper limit wins where
// the lower one exceeds it, a case that `std::clamp` does not allow.
int RecoderParamsByDivClamp2::Side(bool long_side, float divisor) const {
    const int side =
        RoundedDown(static_cast<int>(Scale(divisor) * (long_side ? m_longSc : m_shortSc)));
    const int most = long_side ? m_longUp : m_shortUp;
    return side > most ? most : std::max(side, long_side ? m_longLow : m_shortLow);
}

int RecoderParamsByDivClamp2::WidthAt(float divisor) const {
    return Side(engine::Screen::Width() > engine::Screen::Height(), divisor);
}

int RecoderParamsByDivClamp2::HeightAt(float divisor) const {
    return Side(engine::Screen::Height() > engine::Screen::Width(), divisor);
}

// Follows the number of pixels: half the scale gives a quarter of the rate, 2954880.
int RecoderParamsByDivClamp2::BitRate() const {
    const float res = Scale(m_div);
    return static_cast<int>(res * res * kFullBitRate);
}

int RecoderParamsByDivClamp2::MaxWH() const {
    return std::max(engine::Screen::Width(), engine::Screen::Height());
}

void RecoderParamsByDivClamp2::SetNewData(float d) {
    // Written this way round, the test also turns NaN away.
    if (!(d > 0)) return;
    engine::LogInfo("divbuffer {}", m_divbuffer);
    m_divbuffer = d;
}

}  // namespace atlas
