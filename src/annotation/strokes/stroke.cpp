/*
 * Records the dabs of a drag with the time they took, and draws them again at once, over several
 * frames or at the recorded pace. `AddPoint` takes dabs until a pause is too long or the interval
 * is fixed, as `Complete` and `Dump` do. A replay needs that fixed interval: `RepeatStart` rewinds
 * the dab index and the clock, and repeated calls of `DrawRepeatNext` draw what has come due. All
 * drawing goes through the painter `This`, which must outlive the stroke.
 */
#include "annotation/strokes/stroke.h"

#include "annotation/hub/comment_factory.h"
#include "annotation/painter/body_painter.h"
#include "engine/core/clock.h"

namespace atlas {

Stroke::StrokeTime::StrokeTime()
    : m_refer_start(engine::Clock::Now()), m_refer_end(m_refer_start) {}

bool Stroke::StrokeTime::UpdateTime() {
    // After a dab at 10 s, one at 11.5 s is still taken and one at 11.6 s is not. A refusal leaves
    // the end unmoved, so later dabs are refused too.
    if (m_interval_valided || engine::Clock::Now() > m_refer_end + MAX_POINT_TIME_DISTANCE)
        return false;
    m_refer_end = engine::Clock::Now();
    return true;
}

void Stroke::StrokeTime::MarkReferTimeEnd() {
    if (!m_interval_valided) Fix(m_refer_end - m_refer_start);
}

float Stroke::StrokeTime::ReferInterval() {
    MarkReferTimeEnd();
    return m_refer_interval;
}

void Stroke::StrokeTime::Fix(float interval) {
    constexpr float kInstantSeconds = 0.1f;
    // A single dab gives an interval of 0, which becomes 0.1 s because `CurrentRunPercent` divides
    // by it.
    m_refer_interval = interval > 0 ? interval : kInstantSeconds;
    m_interval_valided = true;
}

void Stroke::StrokeTime::StartRun() {
    if (!m_interval_valided) return;
    m_run_completed = false;
    m_run_start = engine::Clock::Now();
}

float Stroke::StrokeTime::CurrentRunPercent() {
    if (!m_interval_valided) return 1;
    if (m_run_completed) return 1.1f;
    const float part = (engine::Clock::Now() - m_run_start) / m_refer_interval;
    m_run_completed = part > 1;
    return part;
}

Stroke::Stroke(const StrokeState& state, int id, BodyDrawOnRenderTexture& painter)
    : This(painter), m_ID(id), m_timer(state.ReferInterval) {
    for (const PointState& point : state.Points) {
        auto material = Hub().CreateDrawMaterial(point.material_type, This.Object());
        // Not `AddPoint`, which at the first dab would replace the loaded interval with a new
        // recording.
        Append(OneBrushPoint(OneDrawParameter::From(point, std::move(material))));
    }
}

engine::Vec3 Stroke::GetPoint(int index) const {
    return index >= 0 && index < Count() ? engine::Vec3(points[index].GetPoint(), 0)
                                         : engine::Vec3();
}

bool Stroke::AddPoint(OneBrushPoint dab) {
    if (points.empty()) {
        m_timer.emplace();
    } else if (!UpdateTime()) {
        return false;
    }
    Append(std::move(dab));
    return true;
}

void Stroke::Append(OneBrushPoint dab) {
    if (points.empty()) m_ui = C3DElementUIDealer::Create(*this, dab.GetDrawParameter().point);
    points.push_back(std::move(dab));
}

void Stroke::Complete() {
    if (std::exchange(bcompleted, true)) return;
    if (m_timer) m_timer->MarkReferTimeEnd();
    This.OneStrokeDrawed({0, 0});
    if (m_ui) m_ui->ShowTip();
}

void Stroke::DrawPoints() {
    for (const OneBrushPoint& dab : points) dab.Draw(This);
}

engine::Routine Stroke::DrawPointsPaced() {
    // Fifty dabs go out as 21, 21 and 8. The size is read anew after each frame, so clearing the
    // stroke meanwhile ends the loop.
    for (std::size_t next = 0; next < points.size();) {
        const std::size_t end = std::min(points.size(), next + kDabsPerFrame);
        while (next < end) points[next++].Draw(This);
        co_await engine::NextFrame{};
    }
}

void Stroke::DrawDynamic(bool bremember) {
    for (int i = 0; i < Count(); ++i) points[i].DrawDynamic(GetPoint(i - 1), bremember, This);
}

void Stroke::Repeate() {
    if (m_type != StrokeType::normal) return;
    m_type = StrokeType::repeat;
    // Comes before `RepeatStart`, as the clock does not start while the interval is open.
    if (m_timer && !m_timer->IsIntervalValided()) Complete();
    m_repeater = StrokeRepeater{};
    RepeatStart();
    This.TryReapteStroke();
}

void Stroke::CancelRepeate() {
    if (m_type != StrokeType::repeat) return;
    m_type = StrokeType::normal;
    m_repeater.reset();
    This.OneStrokeRepeateCancel();
    if (m_ui) m_ui->SetActiveFromStroke(false);
}

void Stroke::DrawRepeatNext(bool bdynamic) {
    if (!m_repeater || !m_timer || !m_timer->IsIntervalValided()) return;
    // After a finished run this restarts only the clock; the index stays at the end until
    // `RepeatStart` rewinds it.
    if (m_timer->isRunCompleted()) return m_timer->StartRun();
    // With 10 dabs over 2 s, 0.5 s gives 0.25 * 10 = 2.5, so dabs 0 and 1 are due.
    const int share = static_cast<int>(engine::Clamp01(m_timer->CurrentRunPercent()) * Count());
    // The first dab is due at once; the outer bound keeps an empty stroke at 0.
    const int due = std::min(std::max(1, share), Count());
    for (int& next = m_repeater->m_index; next < due; ++next) {
        if (bdynamic) {
            points[next].DrawDynamic(GetPoint(next - 1), true, This);
        } else {
            points[next].Draw(This);
        }
    }
}

void Stroke::RepeatStart() {
    if (!m_repeater) return;
    m_repeater->m_index = 0;
    if (m_timer) m_timer->StartRun();
}

StrokeState Stroke::Dump() {
    StrokeState state{m_ID, m_timer ? m_timer->ReferInterval() : 0};
    for (const OneBrushPoint& dab : points) state.Points.push_back(dab.Dump());
    return state;
}

void Stroke::DeleteSelf() {
    This.Delete(*this);
}

void Stroke::AddComment() {
    This.DoStrokeTextInput(*this);
}

void Stroke::Clear() {
    // The dot goes first, so that `CancelRepeate` finds `m_ui` empty and does not call a destroyed
    // one.
    if (m_ui) m_ui->Destroy();
    m_ui = nullptr;
    CancelRepeate();
    points.clear();
    m_timer.reset();
}

}  // namespace atlas
