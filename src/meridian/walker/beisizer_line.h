#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/maths.h"

namespace atlas {

/// A smooth curve through key points, made of one cubic Bezier segment for each pair of them and
/// sampled into a polyline of roughly even spacing.
class BeisizerLine {
public:
    class IBeisizerSeg {
    public:
        virtual ~IBeisizerSeg() = default;
        virtual engine::Vec3 Lerp(float t) const = 0;
        /// The length.
        virtual float Circule() const = 0;
        virtual engine::Vec3 Start() const = 0;
        virtual engine::Vec3 End() const = 0;
        /// The control points.
        virtual std::vector<engine::Vec3> Points() const = 0;
    };

    class BeisizerSeg3 : public IBeisizerSeg {
    public:
        BeisizerSeg3(engine::Vec3 start, engine::Vec3 c1, engine::Vec3 c2, engine::Vec3 end)
            : p0(start), p1(c1), p2(c2), p3(end) {}

        engine::Vec3 Lerp(float t) const override;
        /// By about one chord for each world unit of `CoarseCircule`, and at least two.
        float Circule() const override;
        /// The perimeter of the closed control polygon.
        float CoarseCircule() const;
        engine::Vec3 Start() const override { return p0; }
        engine::Vec3 End() const override { return p3; }
        std::vector<engine::Vec3> Points() const override { return {p0, p1, p2, p3}; }

        engine::Vec3 P0() const { return p0; }
        engine::Vec3 P1() const { return p1; }
        engine::Vec3 P2() const { return p2; }
        engine::Vec3 P3() const { return p3; }

    private:
        engine::Vec3 p0, p1, p2, p3;
        mutable float circule = 0;
    };

    /// Samples one segment.
    class SegProducer {
    public:
        explicit SegProducer(std::shared_ptr<IBeisizerSeg> segment) : seg(std::move(segment)) {}
        SegProducer(std::shared_ptr<IBeisizerSeg> segment, float one_stroke,
                    float longest_step = 0.3f);

        const IBeisizerSeg& Seg() const { return *seg; }
        /// Samples will lie about `len` apart, and there will be at least five steps.
        void SetOneStroke(float len);
        /// Appends the samples, both ends included.
        void GetPoint(std::vector<engine::Vec3>& points) const;

    private:
        float t = 0.1f;
        std::shared_ptr<IBeisizerSeg> seg;
    };

    /// From the index of a polyline point to the index of the key point that it is.
    using KeyIndex = std::map<int, int>;

    explicit BeisizerLine(std::vector<engine::Vec3> key_points)
        : m_key_points(std::move(key_points)) {}

    /// The sampling distance; not a number until it is set or worked out.
    float StrokeLength() const { return m_stroke_length; }
    void SetStrokeLength(float length) { m_stroke_length = length; }

    std::vector<SegProducer> GetSegs() const;
    static float GetCirule(const std::vector<SegProducer>& producers);

    // Fewer than two key points give an empty polyline.
    /// About `addtion_points` points in all.
    std::vector<engine::Vec3> GetLine(KeyIndex& key_index, int addtion_points);
    /// At the stroke length, or at a tenth of the first segment if none is set.
    std::vector<engine::Vec3> GetLine(KeyIndex& key_index);
    std::vector<engine::Vec3> GetLine(std::vector<SegProducer> producers,
                                      KeyIndex& key_index) const;

    /// From `currentPt` to `nextPt1`; at each end it is parallel to the chord of the neighbours.
    static BeisizerSeg3 GetBezierSegment(engine::Vec3 currentPt, engine::Vec3 lastPt,
                                         engine::Vec3 nextPt1, engine::Vec3 nextPt2);
    static engine::Vec3 GetCenterPoint(engine::Vec3 p0, engine::Vec3 p1) {
        return (p0 + p1) / 2.0f;
    }

private:
    std::vector<engine::Vec3> m_key_points;
    float m_stroke_length = std::numeric_limits<float>::quiet_NaN();
};

}  // namespace atlas
