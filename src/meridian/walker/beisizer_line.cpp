#include "meridian/walker/beisizer_line.h"

#include <algorithm>
#include <cmath>

namespace atlas {
namespace {

constexpr float kLongestStep = 0.2f;

/// The step in a segment's parameter that covers `stroke` of its `length`.
float ParameterStep(float stroke, float length, float longest) {
    const float step = stroke / length;
    // Nothing to sample and nothing to sample it by: straight from end to end.
    if (std::isnan(step)) return 1;
    return step > 0 ? std::min(longest, step) : std::min(longest, kLongestStep);
}

}  // namespace

Vec3 BeisizerLine::BeisizerSeg3::Lerp(float t) const {
    using engine::Lerp;
    const Vec3 a = Lerp(p0, p1, t), b = Lerp(p1, p2, t), c = Lerp(p2, p3, t);
    return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

float BeisizerLine::BeisizerSeg3::CoarseCircule() const {
    return Distance(p0, p1) + Distance(p1, p2) + Distance(p2, p3) + Distance(p3, p0);
}

float BeisizerLine::BeisizerSeg3::Circule() const {
    if (circule > 0) return circule;
    const int chords = std::max(static_cast<int>(CoarseCircule()), 2);
    for (int i = 0; i < chords; ++i) {
        circule += Distance(Lerp(float(i) / chords), Lerp(float(i + 1) / chords));
    }
    return circule;
}

BeisizerLine::SegProducer::SegProducer(std::shared_ptr<IBeisizerSeg> segment, float one_stroke,
                                       float longest_step)
    : t(ParameterStep(one_stroke, segment->Circule(), longest_step)), seg(std::move(segment)) {
    LogInfo("t={0}", t);
}

void BeisizerLine::SegProducer::SetOneStroke(float len) {
    t = ParameterStep(len, seg->Circule(), kLongestStep);
}

void BeisizerLine::SegProducer::GetPoint(std::vector<Vec3>& points) const {
    points.push_back(seg->Start());
    for (float at = t; at < 1; at += t) points.push_back(seg->Lerp(at));
    points.push_back(seg->End());
}

std::vector<BeisizerLine::SegProducer> BeisizerLine::GetSegs() const {
    const std::vector<Vec3>& keys = m_key_points;
    const int last = static_cast<int>(keys.size()) - 1;
    std::vector<SegProducer> producers;
    producers.reserve(std::max(last, 0));
    for (int i = 0; i < last; ++i) {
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

std::vector<Vec3> BeisizerLine::GetLine(KeyIndex& key_index, int addtion_points) {
    std::vector<SegProducer> producers = GetSegs();
    m_stroke_length = GetCirule(producers) / (std::max(addtion_points, 2) - 1);
    return GetLine(std::move(producers), key_index);
}

std::vector<Vec3> BeisizerLine::GetLine(KeyIndex& key_index) {
    std::vector<SegProducer> producers = GetSegs();
    if (std::isnan(m_stroke_length) && !producers.empty()) {
        m_stroke_length = producers.front().Seg().Circule() / 10;
    }
    return GetLine(std::move(producers), key_index);
}

std::vector<Vec3> BeisizerLine::GetLine(std::vector<SegProducer> producers,
                                        KeyIndex& key_index) const {
    key_index.clear();
    std::vector<Vec3> points;
    int key = 0;
    for (SegProducer& producer : producers) {
        // The end of one segment is the start of the next.
        if (!points.empty()) points.pop_back();
        key_index[static_cast<int>(points.size())] = key++;
        producer.SetOneStroke(m_stroke_length);
        producer.GetPoint(points);
    }
    if (!points.empty()) key_index[static_cast<int>(points.size()) - 1] = key;
    return points;
}

BeisizerLine::BeisizerSeg3 BeisizerLine::GetBezierSegment(Vec3 currentPt, Vec3 lastPt, Vec3 nextPt1,
                                                          Vec3 nextPt2) {
    const Vec3 before = GetCenterPoint(lastPt, currentPt);
    const Vec3 middle = GetCenterPoint(currentPt, nextPt1);
    const Vec3 after = GetCenterPoint(nextPt1, nextPt2);
    return {currentPt, middle + (currentPt - GetCenterPoint(before, middle)),
            middle + (nextPt1 - GetCenterPoint(middle, after)), nextPt1};
}

}  // namespace atlas
