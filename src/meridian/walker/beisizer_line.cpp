/*
 * Builds a smooth curve through key points and samples it into a polyline. GetSegs makes one cubic
 * segment for each neighbouring pair of keys, and the GetLine overloads settle a stroke length,
 * turn it into a parameter step for each segment, and join the samples. The key index they fill
 * records where the key points ended up.
 */
#include "meridian/walker/beisizer_line.h"

#include <algorithm>
#include <cmath>

namespace atlas {
namespace {

constexpr float kLongestStep = 0.2f;

/// The step in a segment's parameter that covers `stroke` of its `length`.
float ParameterStep(float stroke, float length, float longest) {
    // A stroke of 0.5 on a length of 10 gives 0.05, or 20 steps; on a length of 1 it gives 0.5,
    // which the longest step caps. The result must be positive, or the loop in GetPoint would not
    // end.
    const float step = stroke / length;
    // Nothing to sample and nothing to sample it by: straight from end to end.
    if (std::isnan(step)) return 1;
    return step > 0 ? std::min(longest, step) : std::min(longest, kLongestStep);
}

}  // namespace

engine::Vec3 BeisizerLine::BeisizerSeg3::Lerp(float t) const {
    using engine::Lerp;
    const engine::Vec3 a = engine::Lerp(p0, p1, t), b = engine::Lerp(p1, p2, t),
                       c = engine::Lerp(p2, p3, t);
    // De Casteljau's scheme: three rounds of interpolation give the cubic's point. At t = 0.5 it
    // is (p0 + 3 p1 + 3 p2 + p3) / 8.
    return engine::Lerp(engine::Lerp(a, b, t), engine::Lerp(b, c, t), t);
}

float BeisizerLine::BeisizerSeg3::CoarseCircule() const {
    return engine::Distance(p0, p1) + engine::Distance(p1, p2) + engine::Distance(p2, p3) +
           engine::Distance(p3, p0);
}

float BeisizerLine::BeisizerSeg3::Circule() const {
    if (circule > 0) return circule;
    // A perimeter of 7.9 gives 7 chords. The sum is cached, except that a zero length is worked
    // out again on each call.
    const int chords = std::max(static_cast<int>(CoarseCircule()), 2);
    for (int i = 0; i < chords; ++i) {
        circule += engine::Distance(Lerp(float(i) / chords), Lerp(float(i + 1) / chords));
    }
    return circule;
}

BeisizerLine::SegProducer::SegProducer(std::shared_ptr<IBeisizerSeg> segment, float one_stroke,
                                       float longest_step)
    : t(ParameterStep(one_stroke, segment->Circule(), longest_step)), seg(std::move(segment)) {
    engine::LogInfo("t={0}", t);
}

void BeisizerLine::SegProducer::SetOneStroke(float len) {
    t = ParameterStep(len, seg->Circule(), kLongestStep);
}

void BeisizerLine::SegProducer::GetPoint(std::vector<engine::Vec3>& points) const {
    points.push_back(seg->Start());
    // The end is added separately because the step need not divide 1: a step of 0.3 samples 0,
    // 0.3, 0.6, 0.9 and 1.
    for (float at = t; at < 1; at += t) points.push_back(seg->Lerp(at));
    points.push_back(seg->End());
}

std::vector<BeisizerLine::SegProducer> BeisizerLine::GetSegs() const {
    const std::vector<engine::Vec3>& keys = m_key_points;
    const int last = static_cast<int>(keys.size()) - 1;
    std::vector<SegProducer> producers;
    producers.reserve(std::max(last, 0));
    for (int i = 0; i < last; ++i) {
        // An end key has no neighbour beyond it, so it stands in for its own.
        producers.emplace_back(std::make_shared<BeisizerSeg3>(GetBezierSegment(
            keys[i], keys[std::max(i - 1, 0)], keys[i + 1], keys[std::min(i + 2, last)])));
    }
    return producers;
}

float BeisizerLine::GetCirule(const std::vector<SegProducer>& producers) {
    float length = 0;
    for (const SegProducer& producer : producers) length += producer.Seg().Circule();
    return length;
}

std::vector<engine::Vec3> BeisizerLine::GetLine(KeyIndex& key_index, int addtion_points) {
    std::vector<SegProducer> producers = GetSegs();
    // A hundred points leave 99 gaps. The stroke is kept, so a later GetLine without a count uses
    // it too.
    m_stroke_length = GetCirule(producers) / (std::max(addtion_points, 2) - 1);
    return GetLine(std::move(producers), key_index);
}

std::vector<engine::Vec3> BeisizerLine::GetLine(KeyIndex& key_index) {
    std::vector<SegProducer> producers = GetSegs();
    if (std::isnan(m_stroke_length) && !producers.empty()) {
        m_stroke_length = producers.front().Seg().Circule() / 10;
    }
    return GetLine(std::move(producers), key_index);
}

std::vector<engine::Vec3> BeisizerLine::GetLine(std::vector<SegProducer> producers,
                                                KeyIndex& key_index) const {
    key_index.clear();
    std::vector<engine::Vec3> points;
    int key = 0;
    for (SegProducer& producer : producers) {
        // The end of one segment is the start of the next.
        if (!points.empty()) points.pop_back();
        // Two segments of five steps give the entries 0 to 0, 5 to 1 and 10 to 2: the popped
        // point's index goes to the next segment's start.
        key_index[static_cast<int>(points.size())] = key++;
        producer.SetOneStroke(m_stroke_length);
        producer.GetPoint(points);
    }
    if (!points.empty()) key_index[static_cast<int>(points.size()) - 1] = key;
    return points;
}

BeisizerLine::BeisizerSeg3 BeisizerLine::GetBezierSegment(engine::Vec3 currentPt,
                                                          engine::Vec3 lastPt, engine::Vec3 nextPt1,
                                                          engine::Vec3 nextPt2) {
    const engine::Vec3 before = GetCenterPoint(lastPt, currentPt);
    const engine::Vec3 middle = GetCenterPoint(currentPt, nextPt1);
    // The control points reduce to currentPt + (nextPt1 - lastPt) / 4 and nextPt1 - (nextPt2 -
    // currentPt) / 4. For keys at 0, 4, 12 and 16 the segment from 4 to 12 gets 7 and 9. Adjoining
    // segments have equal, opposite handles at their common key, so the curve has no kink there.
    const engine::Vec3 after = GetCenterPoint(nextPt1, nextPt2);
    return {currentPt, middle + (currentPt - GetCenterPoint(before, middle)),
            middle + (nextPt1 - GetCenterPoint(middle, after)), nextPt1};
}

}  // namespace atlas
