#pragma once

#include "engine/scene/scene_object.h"
#include "meridian/walker/beisizer_line.h"
#include "shell/text/word_cut.h"

namespace atlas {

/// Shows, as debug lines, the walker's curve round three random points, with its control points.
class Beisizer : public engine::Component {
public:
    /// A quadratic segment; its length is that of its closed control polygon.
    class BeisizerSeg : public BeisizerLine::IBeisizerSeg {
    public:
        BeisizerSeg(engine::Vec3 start, engine::Vec3 control, engine::Vec3 end)
            : p0(start), p1(control), p2(end) {}

        engine::Vec3 Lerp(float t) const override;
        float Circule() const override;
        engine::Vec3 Start() const override { return p0; }
        engine::Vec3 End() const override { return p2; }
        std::vector<engine::Vec3> Points() const override { return {p0, p1, p2}; }

    private:
        engine::Vec3 p0, p1, p2;
    };

    /// A cubic one, measured the same way.
    struct BeisizerSeg3 : BeisizerLine::BeisizerSeg3 {
        explicit BeisizerSeg3(const std::vector<engine::Vec3>& p)
            : BeisizerLine::BeisizerSeg3(p.at(0), p.at(1), p.at(2), p.at(3)) {}

        float Circule() const override { return CoarseCircule(); }
    };

    using Drawer = BeisizerLine::SegProducer;

    /// The first comes again as the last.
    const std::vector<engine::Vec3>& KeyPoints() const { return m_key_points; }
    const std::vector<Drawer>& Drawers() const { return m_drawers; }

private:
    void Start() override;
    void Update() override;

    std::vector<engine::Vec3> m_key_points;
    std::vector<Drawer> m_drawers;
};

/// Prepares the words of a walk at the end of its first frame, and draws one debug line.
class TestLineWalker : public engine::Component {
public:
    const WordCuts& Words() const { return m_words; }

private:
    void Start() override { StartRoutine(Prepare()); }
    engine::Routine Prepare();

    WordCuts m_words;
};

}  // namespace atlas
