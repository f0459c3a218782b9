/*
 * Turns written rules into points on the figure. The placer stores the rule of each name and
 * solves it when the name is first asked for; a joint or vertex rule reads the mannequin directly,
 * and any other is followed by a reading in its region's frame. A reading moves a running point
 * clause by clause and at the end brings it onto the skin. Regions and clauses ask the placer for
 * further names, so solving recurses, and each position found is kept. On a dome, distances are
 * taken with a tape walked over the skin; elsewhere they are straight.
 */
#include "content/figure/placer.h"

#include <utility>

#include "engine/core/text.h"

namespace atlas::content {
namespace {

using Words = std::vector<std::string>;

/// A fault in the rule being read; `Locate` adds where that rule is written.
using BadRule = std::invalid_argument;

/// No limb is thicker, and no rule should aim further from the skin.
constexpr float kReach = 1.3f;
// The turn between two casts of a tape, so that a full turn takes 1440 steps. A smaller step
// follows the skin more closely but costs more casts.
constexpr float kDomeStepDegrees = 0.25f;

Words WordsOf(std::string_view text) {
    Words words = engine::Split(text, " ");
    std::erase(words, "");
    return words;
}

/// "1.5" or "2/3".
float Number(const std::string& word) {
    // "2/3" gives two parts and 0.667. "1/2/3" gets the default denominator 1 and is refused only
    // by the count of its parts.
    const Words parts = engine::Split(word, "/");
    const auto numerator = engine::ParseFloat(parts[0]);
    const auto denominator = parts.size() == 2 ? engine::ParseFloat(parts[1]) : 1.0f;
    if (parts.size() > 2 || !numerator || !denominator || *denominator == 0) {
        throw BadRule{"\"" + word + "\" is not a number"};
    }
    return *numerator / *denominator;
}

// A hit may lie on some other part of the body, so one further than kReach from the point aimed at
// counts as a miss too.
engine::Vec3 OnSkin(const std::optional<Surface::Spot>& spot, engine::Vec3 aim) {
    if (!spot || engine::Distance(spot->position, aim) > kReach)
        throw BadRule{"the rule misses the skin"};
    return spot->position;
}

}  // namespace

engine::Vec3 MeanOfVertices(const Mannequin& body, const std::string& definition) {
    const Words words = WordsOf(definition);
    if (words.size() < 2 || words[0] != "vertex") throw BadRule{"this is not \"vertex N...\""};
    engine::Vec3 sum;
    for (const std::string& word : std::span(words).subspan(1)) {
        // A word that is not a whole number becomes -1 and so fails the same range check as a
        // vertex beyond the end.
        const int vertex = engine::ParseInt(word).value_or(-1);
        if (vertex < 0 || vertex >= std::ssize(body.positions))
            throw BadRule{"there is no vertex " + word};
        sum += body.positions[vertex];
    }
    // The first word is "vertex", hence the 1 less. A vertex named twice weighs twice: "vertex 3 3
    // 9" lies a third of the way from 3 to 9.
    return sum / static_cast<float>(words.size() - 1);
}

/// One rule, followed clause by clause in its region's frame.
class Placer::Reading {
public:
    Reading(Placer& placer, const Row& region)
        : m_placer(placer),
          m_skin(placer.m_skin),
          m_region(region),
          m_dome(region["shape"] == "dome") {
        // For the axis "A B" the origin is B, and up runs from B to A. Without two names the
        // region keeps the figure's own axes.
        if (const Words axis = WordsOf(region["axis"]); axis.size() == 2) {
            m_origin = placer.Locate(axis[1]);
            m_up = engine::Normalized(placer.Locate(axis[0]) - m_origin);
            // Front is the figure's forward made square to up, so an axis must not run straight
            // forward. With up +Y and front +Z, lateral comes out as +X.
            m_front = engine::Normalized(engine::ProjectOnPlane(engine::kForward, m_up));
            m_lateral = glm::cross(m_up, m_front);
        }
        // The dome's middle is level with the ear but in the plane x = 0, whatever origin the axis
        // gave. The rule of ear_apex itself can therefore not use a dome region, for it would
        // depend on itself.
        if (m_dome) m_origin = placer.Locate("ear_apex") * engine::Vec3(0, 1, 1);
        // This reads the axes, so it must come after they are set. A facing clause in the rule
        // replaces it.
        if (!region["facing"].empty()) m_facing = Direction(region["facing"]);
    }

    // The first form that fits wins. The three forms at the top set the point outright and so can
    // open a rule; the rest start from the point that the clauses before have left. The plain
    // move, a number and a direction, must stay below the other forms of two words, or it would
    // take "level X" for a move.
    void Apply(const Words& w) {
        if (w.size() == 2 && w[0] == "at") {
            m_point = m_placer.Locate(w[1]);
        } else if (w.size() == 5 && w[1] == "from" && w[3] == "to") {
            // The share is not held between 0 and 1: "3/2 from A to B" lies beyond B by half the
            // distance.
            m_point = glm::mix(m_placer.Locate(w[2]), m_placer.Locate(w[4]), Number(w[0]));
        } else if (w.size() == 3 && (w[1] == "above" || w[1] == "below")) {
            m_point = m_placer.Locate(w[2]);
            Move(Number(w[0]), w[1] == "above" ? "up" : "down");
        } else if (!m_point) {
            throw BadRule{"a rule must start from a landmark"};
        } else if (w.size() == 2 && w[0] == "level") {
            *m_point += m_up * glm::dot(m_placer.Locate(w[1]) - *m_point, m_up);
        } else if (w.size() == 2 && w[0] == "plumb") {
            *m_point += m_lateral * glm::dot(m_placer.Locate(w[1]) - *m_point, m_lateral);
        } else if (w.size() == 3 && w[0] == "line") {
            // Goes to where the line through both landmarks has the point's present height along
            // up. With the landmarks at heights 0 and 4 and the point at 1, the share is 0.25.
            const engine::Vec3 from = m_placer.Locate(w[1]), to = m_placer.Locate(w[2]);
            m_point =
                glm::mix(from, to, glm::dot(*m_point - from, m_up) / glm::dot(to - from, m_up));
        } else if (w.size() == 2 && w[0] == "facing") {
            m_facing = Direction(w[1]);
        } else if (w.size() == 4 && w[0] == "facing") {
            // "facing front 30 lateral" starts at front and turns 30 degrees towards lateral.
            const engine::Vec3 start = Direction(w[1]);
            m_facing = engine::AngleAxis(Number(w[2]), glm::cross(start, Direction(w[3]))) * start;
        } else if (w.size() == 2) {
            Move(Number(w[0]), w[1]);
        } else {
            throw BadRule{"cannot read \"" + engine::Join(w, " ") + "\""};
        }
        // Catches, among others, a line between two landmarks of equal height, where the share is
        // divided by zero.
        if (!engine::IsFinite(*m_point)) throw BadRule{"the rule misses the skin"};
    }

    engine::Vec3 Finish() const {
        const engine::Vec3 point = *m_point;
        if (m_dome)
            return OnSkin(m_skin.Cast(m_origin, engine::Normalized(point - m_origin)), point);
        if (m_region["shape"] == "round") {
            // Takes the place on the axis level with the point, then centres it in the flesh. The
            // bearing is cast from there, along the facing if there is one, or else through the
            // point.
            const engine::Vec3 middle =
                MiddleOfLimb(m_origin + m_up * glm::dot(point - m_origin, m_up));
            if (m_skin.Height(middle) > 0) throw BadRule{"the rule misses the skin"};
            return OnSkin(
                m_skin.Cast(middle, m_facing.value_or(engine::Normalized(point - middle))), point);
        }
        return OnSkin(m_facing ? m_skin.Project(point, *m_facing) : m_skin.Nearest(point), point);
    }

private:
    // The words are read in the region's frame, so on a limb "up" runs along its axis, wherever
    // that leads. Radial and ulnar are other words for lateral and medial.
    engine::Vec3 Direction(const std::string& word) const {
        if (word == "up") return m_up;
        if (word == "down") return -m_up;
        if (word == "front" || word == "forward") return m_front;
        if (word == "back") return -m_front;
        if (word == "lateral" || word == "radial") return m_lateral;
        if (word == "medial" || word == "ulnar") return -m_lateral;
        throw BadRule{"\"" + word + "\" is not a direction"};
    }

    void Move(float cun, const std::string& word) {
        // The direction is one of the region's three axes, so its product with lateral is 0 or 1
        // in size and 0.5 parts the cases cleanly. A region without a width measures sideways
        // moves by its length.
        const engine::Vec3 direction = Direction(word);
        const bool across =
            std::abs(glm::dot(direction, m_lateral)) > 0.5f && !m_region["across"].empty();
        if (!m_dome) {
            *m_point += direction * cun * (across ? CunAcross() : Parts().front().cun);
        } else if (across) {
            // A width has one cun throughout, so the limit is turned into plain length beforehand.
            // Along the dome the cun can change on the way, so there the walk itself counts in
            // cun. Either way it ends after one full turn.
            m_point = Walk(*m_point, direction, cun * CunAcross(), 360).end;
        } else {
            m_point = Walk(*m_point, direction, cun, 360, Parts()).end;
        }
    }

    /// A part of the span that cun along the region are taken from: where it ends, and its cun.
    struct Part {
        engine::Vec3 end;
        float cun;
    };

    /// "A B N" is N cun from A to B. On a dome each further "C M" is M cun more, from the last
    /// landmark to C, so that a tape changes its cun where it passes from one part to the next.
    std::vector<Part> Parts() const {
        // On a dome "A B 12 C 6" gives two parts, 12 cun from A to B and 6 from B to C. Other
        // shapes take a single part.
        const Words span = WordsOf(m_region["along"]);
        if (span.size() < 3 || span.size() % 2 == 0 || (!m_dome && span.size() > 3)) {
            m_region.Fail(m_dome ? "a span is two landmarks and a number, then a landmark and a "
                                   "number for each further part"
                                 : "a span is two landmarks and a number");
        }
        std::vector<Part> parts;
        engine::Vec3 from = m_placer.Locate(span[0]);
        for (std::size_t i = 1; i + 1 < span.size(); i += 2) {
            const engine::Vec3 to = m_placer.Locate(span[i]);
            // Off the dome only the distance along up counts, so landmarks that stand apart
            // sideways do not lengthen the span.
            const float length =
                m_dome ? Arc(from, to - from, to) : std::abs(glm::dot(to - from, m_up));
            parts.push_back({to, length / Number(span[i + 1])});
            from = to;
        }
        return parts;
    }

    /// The cun of the part of the dome that `point` lies over. A part ends at the plane through
    /// its last landmark, the dome's middle and the lateral direction.
    float CunAt(const std::vector<Part>& parts, engine::Vec3 point) const {
        // A point belongs to the first part whose end plane separates it from the last landmark.
        // With ends at 60 and 150 degrees, a point at 30 is in the first part and one at 100 in
        // the second. The last landmark must lie within half a turn of each earlier end, or the
        // sides would swap.
        const engine::Vec3 last = parts.back().end - m_origin;
        for (const Part& part : parts) {
            const engine::Vec3 across = glm::cross(part.end - m_origin, m_lateral);
            if (glm::dot(point - m_origin, across) * glm::dot(last, across) <= 0) return part.cun;
        }
        // The last landmark lies in its own plane, so the product there is zero but for rounding;
        // this covers the rounding.
        return parts.back().cun;
    }

    float CunAcross() const {
        const Words span = WordsOf(m_region["across"]);
        if (span.size() != 2) m_region.Fail("a width is a landmark and a number");
        const engine::Vec3 to = m_placer.Locate(span[0]);
        // Behind the ear a tape runs level; over the forehead, from ear to ear.
        const engine::Vec3 from =
            to.z < m_origin.z ? engine::Vec3(0, to.y, to.z - to.x) : engine::Vec3(0, to.y, to.z);
        // The number counts cun from the plane x = 0 to the landmark, half the full width. Off the
        // dome, an x of 0.6 and the number 4 give 0.15.
        return (m_dome ? Arc(from, m_lateral, to) : to.x) / Number(span[1]);
    }

    struct Tape {
        engine::Vec3 end;
        float length = 0;
    };

    /// Lays a tape over the head, setting out along `direction`, until either limit is reached.
    /// Given the span's parts, `length` is in their cun.
    Tape Walk(engine::Vec3 from, engine::Vec3 direction, float length, float degrees,
              const std::vector<Part>& parts = {}) const {
        // The axis stands square to both, so the tape stays in one plane through the dome's
        // middle.
        const engine::Vec3 start = engine::Normalized(from - m_origin),
                           axis = glm::cross(start, direction);
        Tape tape{OnSkin(m_skin.Cast(m_origin, start), from)};
        for (float turned = 0; turned < degrees && tape.length < length;
             turned += kDomeStepDegrees) {
            // Each hit is held against the one before, so a tape that jumps further than kReach
            // fails.
            const engine::Vec3 next =
                OnSkin(m_skin.Cast(m_origin, engine::AngleAxis(turned, axis) * start), tape.end);
            const float step = engine::Distance(tape.end, next);
            // A step of 0.003 where a cun is 0.15 adds 0.02 to a length in cun.
            tape = {next, tape.length + (parts.empty() ? step : step / CunAt(parts, next))};
        }
        return tape;
    }

    float Arc(engine::Vec3 from, engine::Vec3 direction, engine::Vec3 to) const {
        const engine::Vec3 start = from - m_origin;
        // A negative angle means that the way along `direction` is the longer one: -90 becomes
        // 270. The length is unlimited, so the angle alone ends the walk.
        const float degrees =
            engine::SignedAngle(start, to - m_origin, glm::cross(start, direction));
        return Walk(from, direction, engine::kInfinity, degrees < 0 ? degrees + 360 : degrees)
            .length;
    }

    /// Bones do not run down the middle of the flesh, and bearings are taken from the middle.
    engine::Vec3 MiddleOfLimb(engine::Vec3 point) const {
        // Centring sideways changes where the front and back are hit, so the front is done again.
        // If either cast misses, the point keeps its place in that direction.
        for (const engine::Vec3& across : {m_front, m_lateral, m_front}) {
            const auto one = m_skin.Cast(point, across, kReach),
                       other = m_skin.Cast(point, -across, kReach);
            if (one && other) point = (one->position + other->position) / 2.0f;
        }
        return point;
    }

    Placer& m_placer;
    const Surface& m_skin;
    const Row& m_region;
    bool m_dome;
    engine::Vec3 m_origin, m_up = engine::kUp, m_front = engine::kForward,
                           m_lateral = engine::kRight;
    // The point is empty until a clause sets it; the facing stays empty if neither region nor rule
    // gives one.
    std::optional<engine::Vec3> m_point, m_facing;
};

Placer::Placer(const engine::Path& folder, const Mannequin& body, const Surface& skin)
    : m_body(body), m_skin(skin) {
    // The tables are only stored here and no rule is followed, so landmarks may stand in any
    // order.
    for (const Row& row : ReadTable(folder / "regions.tsv",
                                    {"name", "shape", "facing", "axis", "along", "across"})) {
        if (row["shape"] != "flat" && row["shape"] != "round" && row["shape"] != "dome")
            row.Fail("unknown shape");
        if (!m_regions.emplace(row["name"], row).second)
            row.Fail(row["name"] + " is defined twice");
    }
    for (const Row& row : ReadTable(folder / "landmarks.tsv", {"name", "definition"})) {
        Define(row["name"], row["definition"], row);
    }
}

void Placer::Define(const std::string& name, const std::string& rule, const Row& row) {
    if (!m_places.emplace(name, Place{rule, row}).second) row.Fail(name + " is defined twice");
}

engine::Vec3 Placer::Locate(const std::string& name) {
    // Thrown before the `try` below, so the rule that used the unknown name gets the blame.
    if (!Knows(name)) throw BadRule{"unknown landmark \"" + name + "\""};
    Place& place = m_places.at(name);
    if (place.position) return *place.position;
    // If A needs B and B needs A, the second request for A finds the flag set and no position yet,
    // which ends the recursion.
    if (std::exchange(place.being_found, true)) place.row.Fail(name + " depends on itself");
    try {
        place.position = Follow(place.rule);
    } catch (const BadRule& fault) {
        place.row.Fail(name + ": " + fault.what());
    }
    return *place.position;
}

engine::Vec3 Placer::Follow(const std::string& rule) {
    const Words words = WordsOf(rule);
    // Joints and vertices are taken as they are, without being brought onto the skin; a joint is
    // the head of its bone.
    if (words.size() == 2 && words[0] == "joint")
        return m_body.bones[m_body.FindBone(words[1])].head;
    if (words.size() >= 2 && words[0] == "vertex") return MeanOfVertices(m_body, rule);

    const Words halves = engine::Split(rule, ":");
    if (halves.size() != 2) throw BadRule{"a rule is a region, a colon and its clauses"};
    if (!m_regions.contains(halves[0])) throw BadRule{"unknown region \"" + halves[0] + "\""};
    Reading reading(*this, m_regions.at(halves[0]));
    // The order of clauses matters, since each moves the point that the last one left.
    for (const std::string& clause : engine::Split(halves[1], ",")) reading.Apply(WordsOf(clause));
    return reading.Finish();
}

}  // namespace atlas::content
