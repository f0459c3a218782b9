#pragma once

#include "annotation/links/stroke_dot.h"
#include "annotation/strokes/brush_point.h"

namespace atlas {

enum class StrokeType { repeat = 0, normal = 1, disable = 2, all = 3 };

/// The dabs of one drag on one object, with the time that it took. Its painter's list owns it.
class Stroke : public engine::Tracked, public ICommentElement {
public:
    /// The drawing time, and the clock of a replay. Seconds of game time.
    class StrokeTime {
    public:
        /// A longer pause ends a stroke.
        static constexpr float MAX_POINT_TIME_DISTANCE = 1.5f;

        /// Records from now on.
        StrokeTime();
        explicit StrokeTime(float interval) { Fix(interval); }

        /// Moves the end to now, unless the interval is fixed or the pause was too long.
        bool UpdateTime();
        void MarkReferTimeEnd();
        /// Fixes it, if it is not yet.
        float ReferInterval();
        bool IsIntervalValided() const { return m_interval_valided; }

        void StartRun();
        /// Passing 1 completes the run.
        float CurrentRunPercent();
        bool isRunCompleted() const { return !m_interval_valided || m_run_completed; }

    private:
        void Fix(float interval);

        float m_refer_start = 0, m_refer_end = 0;
        bool m_interval_valided = false;
        float m_refer_interval = 0;
        float m_run_start = 0;
        bool m_run_completed = true;
    };

    static constexpr std::size_t kDabsPerFrame = 21;

    explicit Stroke(BodyDrawOnRenderTexture& painter) : This(painter) {}
    /// Loading draws nothing.
    Stroke(const StrokeState& state, int id, BodyDrawOnRenderTexture& painter);

    int ID() const override { return m_ID; }
    void SetID(int id) { m_ID = id; }
    StrokeType SType() const { return m_type; }
    /// Replays while it has the focus.
    void Foucs(bool bfoucsed) override { bfoucsed ? Repeate() : CancelRepeate(); }
    /// Empty while it has no dab.
    engine::Ref<IElementUIStub> GetUIStub() const override { return m_ui; }
    int Count() const { return static_cast<int>(points.size()); }
    /// The dab's pixel; zero for an index outside the list.
    engine::Vec3 GetPoint(int index) const;

    /// False once the stroke is closed.
    bool AddPoint(OneBrushPoint dab);
    bool UpdateTime() { return m_timer && m_timer->UpdateTime(); }
    /// Acts once.
    void Complete();

    void DrawPoints();
    /// The same over several frames. The caller keeps the stroke alive.
    engine::Routine DrawPointsPaced();
    void DrawDynamic(bool bremember);

    void Repeate();
    void CancelRepeate();
    /// Draws the dabs that have come due; the dynamic kind restyles them for good.
    void DrawRepeatNext(bool bdynamic);
    bool IsRepeatEnd() const { return !m_repeater || m_repeater->m_index >= Count(); }
    void RepeatStart();

    /// Closes a stroke that is still being drawn.
    StrokeState Dump();
    void DeleteSelf();
    void AddComment();
    /// Leaves it without dot, dabs or time.
    void Clear();
    void Destroy() { Clear(); }

private:
    struct StrokeRepeater {
        /// The next dab of this run.
        int m_index = 0;
    };

    void Append(OneBrushPoint dab);

    BodyDrawOnRenderTexture& This;
    std::vector<OneBrushPoint> points;
    int m_ID = 0;
    engine::Ref<C3DElementUIDealer> m_ui;
    StrokeType m_type = StrokeType::normal;
    std::optional<StrokeRepeater> m_repeater;
    bool bcompleted = false;
    std::optional<StrokeTime> m_timer;
};

}  // namespace atlas
