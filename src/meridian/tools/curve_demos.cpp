/*
 * Runs two small demo components. The first picks random key points once in Start, takes the
 * segments that BeisizerLine makes of them and keeps a drawer for each; Update only reads those
 * lists and redraws them every frame. The second fills its words in a routine, so they arrive
 * after its Start has returned.
 */
#include "meridian/tools/curve_demos.h"

#include <random>

#include "engine/render/effects/debug_draw.h"

namespace atlas {
namespace {

constexpr int kKeyPoints = 3;
// In world units.
constexpr float kFieldSize = 10, kKeyRadius = 0.05f, kControlRadius = 0.03f;
constexpr float kLongestStep = 0.05f;
constexpr std::array kSegmentColors{engine::colors::kRed, engine::colors::kYellow,
                                    engine::colors::kBlue};

}  // namespace

engine::Vec3 Beisizer::BeisizerSeg::Lerp(float t) const {
    // Blending twice gives, at t = 0.5, a quarter of p0, half of p1 and a quarter of p2.
    return engine::Lerp(engine::Lerp(p0, p1, t), engine::Lerp(p1, p2, t), t);
}

// Overestimates the curve, since p0-p1-p2 alone is at least as long as it. For (0,0,0), (1,0,0),
// (1,1,0) the sum is 1 + 1.41 + 1 = 3.41.
float Beisizer::BeisizerSeg::Circule() const {
    return engine::Distance(p0, p1) + engine::Distance(p0, p2) + engine::Distance(p2, p1);
}

void Beisizer::Start() {
    std::random_device chance;
    std::uniform_real_distribution<float> coordinate(0, kFieldSize);
    for (int i = 0; i < kKeyPoints; ++i) {
        m_key_points.push_back({coordinate(chance), coordinate(chance), coordinate(chance)});
    }
    m_key_points.push_back(m_key_points.front());

    float stroke = 0;
    for (const Drawer& plain : BeisizerLine(m_key_points).GetSegs()) {
        // BeisizerSeg3 reads its points with at(), so a segment with fewer than four throws here.
        const auto segment = std::make_shared<BeisizerSeg3>(plain.Seg().Points());
        // The list is empty for the first segment only, so that one sets the stroke for the whole
        // curve.
        if (m_drawers.empty()) stroke = segment->Circule() / 10;
        m_drawers.emplace_back(segment, stroke, kLongestStep);
    }
}

void Beisizer::Update() {
    for (engine::Vec3 key : m_key_points) engine::DebugDraw::Sphere(key, kKeyRadius);
    for (std::size_t j = 0; j < m_drawers.size(); ++j) {
        std::vector<engine::Vec3> points;
        m_drawers[j].GetPoint(points);
        engine::DebugDraw::Polyline(points);
        for (engine::Vec3 control : m_drawers[j].Seg().Points()) {
            engine::DebugDraw::Sphere(control, kControlRadius,
                                      kSegmentColors[j % kSegmentColors.size()]);
        }
    }
}

engine::Routine TestLineWalker::Prepare() {
    co_await engine::EndOfFrame{};
    for (const char16_t* name : {u"神庭", u"太渊", u"三里", u"太冲", u"会阴"}) {
        m_words.push_back(std::make_shared<WordCut>(name, 0, 0, WordCut::XUE_WEI));
    }
    engine::DebugDraw::Line({0, 0, 0}, {1, 1, 1});
}

}  // namespace atlas
