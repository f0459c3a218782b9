/*
 * Keeps game time, real time and the time of day in one state, made on first use. Advance moves
 * game time once per frame; real time is read from the steady clock until it is simulated, and
 * then Advance moves it too. The time of day is the system's until it is set, and from then on an
 * offset plus real time.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>

#include "engine/core/lifetime/statics.h"

namespace atlas::engine {
namespace {

constexpr int kSecondsPerDay = 24 * 3600;

struct State {
    double game = 0;
    float delta = 0;
    std::int64_t frame = 0;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::optional<double> simulated;
    /// The second of the day at real time 0.
    std::optional<double> day_offset;
};
Static<State> g_clock;

}  // namespace

float Clock::Now() {
    return static_cast<float>(g_clock->game);
}

double Clock::PreciseNow() {
    return g_clock->game;
}

float Clock::Delta() {
    return g_clock->delta;
}

std::int64_t Clock::Frame() {
    return g_clock->frame;
}

double Clock::Real() {
    if (g_clock->simulated) return *g_clock->simulated;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_clock->start).count();
}

TimeOfDay Clock::OfDay() {
    if (g_clock->day_offset) {
        // The small addition keeps rounding from showing the second before: a sum of 35999.9999999
        // still gives 10:00:00.
        const int second = static_cast<int>(*g_clock->day_offset + Real() + 1e-6) % kSecondsPerDay;
        return {second / 3600, second / 60 % 60, second % 60};
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_hour, local.tm_min, local.tm_sec};
}

void Clock::Advance(double seconds, double rested) {
    rested = std::clamp(rested, 0.0, std::max(seconds, 0.0));
    // For 2.5 seconds with 2 rested, the other 0.5 is cut to 0.1: game time gains 2.1, simulated
    // real time the full 2.5.
    const double step = std::clamp<double>(seconds - rested, 0, kLongestStep);
    g_clock->delta = static_cast<float>(step);
    g_clock->game += rested + step;
    ++g_clock->frame;
    if (g_clock->simulated) *g_clock->simulated += seconds;
}

void Clock::SimulateRealTime() {
    // Goes on from game time; a second call changes nothing.
    if (!g_clock->simulated) g_clock->simulated = g_clock->game;
}

void Clock::SetTimeOfDay(TimeOfDay time) {
    g_clock->day_offset = time.hour * 3600 + time.minute * 60 + time.second - Real();
}

}  // namespace atlas::engine
