/*
 * Turns each row of the course table into a line of closely spaced steps on the skin. ReadCourse
 * takes the row's fixed fields and Stations its point names, which become knots on the skin.
 * Thread gives the knots headings and has Bridge fill the gaps between them, then Ease smooths the
 * result and pushes it away from other meridians' markers. Marked steps are the fixed points
 * throughout: Ease does not move them and Thin does not drop them.
 */
#include "content/figure/course.h"

#include "engine/core/text.h"

namespace atlas::content {
namespace {

using Step = Course::Step;

constexpr float kLongestStep = 0.035f;
/// A flag that passes within 0.05 of a marker announces that point.
constexpr float kBerth = 0.066f;
// At most 512 pieces between two knots. Moving a midpoint onto the skin can lengthen a piece, so
// length alone would not bound the recursion.
constexpr int kDeepestHalving = 9;

// A step with the tangent that Bridge curves by. Only the Step part is kept in the finished line.
struct Knot : Step {
    /// The line's direction here, shorter where it turns sharply.
    engine::Vec3 heading;
};

/// Adds the steps after `from` up to `to`, by halving the curve between them onto the skin.
void Bridge(const Knot& from, const Knot& to, const Surface& skin, int depth,
            std::vector<Step>& steps) {
    const engine::Vec3 chord = to.position - from.position;
    const float length = glm::length(chord);
    // Adds `to` but not `from`, so that pieces join without doubles. Returning here for coinciding
    // points also keeps `length` above zero for the divisions below.
    if (length <= kLongestStep || depth == kDeepestHalving) return steps.push_back(to);

    // The midpoint of a cubic Hermite curve whose end tangents are the headings times the length.
    // For a chord of 1 along x with headings (0.6, 0.8) and (0.6, -0.8), it rises 0.2 above the
    // chord.
    const engine::Vec3 aim =
        from.position + chord / 2.0f + (from.heading - to.heading) * length / 8.0f;
    const engine::Vec3 outward =
        engine::Normalized(engine::ProjectOnPlane(from.normal + to.normal, chord));
    // The middle of a long chord can lie deep inside the body, where the nearest skin may be on
    // the wrong side, so long chords are projected outward first. A miss, or a hit more than half
    // the chord away, falls back to the nearest point.
    auto spot =
        length > 0.15f && outward != engine::Vec3() ? skin.Project(aim, outward) : std::nullopt;
    if (!spot || engine::Distance(spot->position, aim) > length / 2) spot = skin.Nearest(aim);
    // The same curve's tangent at its middle, divided by the length. It is then laid along the
    // skin at full length, unlike the headings of sharply turning knots.
    const engine::Vec3 heading = 1.5f * chord / length - (from.heading + to.heading) / 4.0f;
    const Knot middle{{spot->position, spot->normal},
                      engine::Normalized(engine::ProjectOnPlane(heading, spot->normal))};
    Bridge(from, middle, skin, depth + 1, steps);
    Bridge(middle, to, skin, depth + 1, steps);
}

// Needs at least two knots, which Stations ensures. An end knot has one leg and uses it as both
// `in` and `out`.
std::vector<Step> Thread(std::vector<Knot> knots, const Surface& skin) {
    for (std::size_t i = 0; i < knots.size(); ++i) {
        Knot& knot = knots[i];
        const auto along_skin = [&](engine::Vec3 v) {
            return engine::Normalized(engine::ProjectOnPlane(v, knot.normal));
        };
        const engine::Vec3 in =
            i > 0 ? knot.position - knots[i - 1].position : knots[1].position - knot.position;
        const engine::Vec3 out = i + 1 < knots.size() ? knots[i + 1].position - knot.position : in;
        // The longer leg has more say, or a short jog would bow it far out of its way.
        const engine::Vec3 heading = along_skin(in) * std::sqrt(glm::length(in)) +
                                     along_skin(out) * std::sqrt(glm::length(out));
        // The dot product is the cosine of the turn: straight on keeps the full length, a right
        // angle 0.45, and doubling back gives 0.
        knot.heading = engine::Normalized(heading) *
                       engine::Clamp01(0.45f + 0.55f * glm::dot(along_skin(in), along_skin(out)));
    }
    std::vector<Step> steps{knots.front()};
    for (std::size_t i = 1; i < knots.size(); ++i) Bridge(knots[i - 1], knots[i], skin, 0, steps);
    return steps;
}

/// Smooths the line between its own points and bends it round the `foreign` ones.
void Ease(std::vector<Step>& steps, const std::vector<engine::Vec3>& foreign, const Surface& skin) {
    // Gathered once from the starting positions, with a margin of three berths because the steps
    // move afterwards.
    std::vector<std::vector<engine::Vec3>> nearby(steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        std::ranges::copy_if(foreign, std::back_inserter(nearby[i]), [&](engine::Vec3 marker) {
            return engine::Distance(marker, steps[i].position) < 3 * kBerth;
        });
    }
    for (int pass = 0; pass < 24; ++pass) {
        for (std::size_t i = 1; i + 1 < steps.size(); ++i) {
            // The first four passes smooth every unmarked step between the ends; the other twenty
            // work only near foreign markers, where smoothing and pushing have to settle against
            // each other.
            if (steps[i].marked || (pass >= 4 && nearby[i].empty())) continue;
            const engine::Vec3 before = steps[i - 1].position, after = steps[i + 1].position;
            engine::Vec3 p = engine::Lerp(steps[i].position, (before + after) / 2.0f, 0.5f);
            for (const engine::Vec3& marker : nearby[i]) {
                const engine::Vec3 sideways =
                    engine::Normalized(glm::cross(after - before, steps[i].normal));
                // A step 0.05 from a marker is pushed 0.016 sideways, across the line and along
                // the skin.
                const float intrusion = kBerth - engine::Distance(p, marker);
                // Its neighbour decides the side, so that the line cannot straddle the marker.
                if (intrusion > 0)
                    p += sideways * std::copysign(intrusion, glm::dot(before - marker, sideways));
            }
            const Surface::Spot spot = skin.Nearest(p);
            // This clears `marked`, which loses nothing because marked steps were skipped above.
            steps[i] = {spot.position, spot.normal};
        }
    }
}

/// The names in a course, with each run such as "LU3-LU10" written out.
std::vector<std::string> Stations(const Row& row, const Meridian& meridian) {
    std::vector<std::string> names;
    for (const std::string& word : engine::Split(row["course"], " ")) {
        // With the letters removed, "LU3-LU10" becomes "3-10" and splits in two. A single name is
        // kept as written, so it may belong to another meridian.
        const std::vector<std::string> ends =
            engine::Split(engine::ReplaceAll(word, meridian.letters, ""), "-");
        if (ends.size() == 1) {
            names.push_back(word);
            continue;
        }
        const auto first = engine::ParseInt(ends[0]), last = engine::ParseInt(ends[1]);
        // Runs must count upwards: "LU10-LU3" is refused. The lines below read both numbers, so
        // Fail must not return.
        if (!first || !last || *first >= *last) row.Fail("cannot read \"" + word + "\"");
        for (int i = *first; i <= *last; ++i)
            names.push_back(fmt::format("{}{}", meridian.letters, i));
    }
    if (names.size() < 2) row.Fail("a course needs two points");
    return names;
}

Course ReadCourse(const Row& row) {
    const std::map<std::string, Course::Role> roles = {{"main", Course::Role::Main},
                                                       {"branch", Course::Role::Branch},
                                                       {"waiting", Course::Role::Waiting},
                                                       {"still", Course::Role::Still}};
    const auto meridian = std::ranges::find(kMeridians, row["meridian"], &Meridian::code);
    if (meridian == kMeridians.end() || !roles.contains(row["role"]))
        row.Fail("unknown meridian or role");
    // Points into kMeridians itself, because meridians are later compared by address.
    Course course{row["line"], &*meridian, roles.at(row["role"]), engine::colors::kBlack};

    const std::vector<std::string> channels = engine::Split(row["colour"], " ");
    for (int i = 0; i < 3; ++i) {
        const auto value = channels.size() == 3 ? engine::ParseInt(channels[i]) : std::nullopt;
        if (!value) row.Fail("a colour is three numbers");
        course.color[i] = *value / 255.0f;
    }
    return course;
}

// Keeps the step furthest from the chord if it is beyond `tolerance`, then treats both halves
// alike. Adds everything kept after the first step, which the caller must already have added.
void Thin(std::span<const Step> steps, float tolerance, std::vector<Step>& kept) {
    const engine::Vec3 start = steps.front().position, chord = steps.back().position - start;
    std::size_t split = 0;
    float worst = tolerance;
    for (std::size_t i = 1; i + 1 < steps.size(); ++i) {
        const engine::Vec3 offset = steps[i].position - start;
        // An infinite error forces a split at a marked step, whatever the tolerance.
        const float error =
            steps[i].marked
                ? engine::kInfinity
                : engine::Distance(offset, chord * engine::Clamp01(glm::dot(offset, chord) /
                                                                   glm::dot(chord, chord)));
        if (error > worst) std::tie(worst, split) = std::pair(error, i);
    }
    if (split == 0) return kept.push_back(steps.back());
    // The halves share the split step: with ten steps split at 4, they cover 0 to 4 and 4 to 9.
    // The first half adds it and the second leaves it out.
    Thin(steps.first(split + 1), tolerance, kept);
    Thin(steps.subspan(split), tolerance, kept);
}

}  // namespace

std::vector<Step> Course::Thinned(float tolerance) const {
    std::vector<Step> kept{steps.front()};
    Thin(steps, tolerance, kept);
    return kept;
}

std::vector<Course> TraceCourses(const engine::Path& table, const std::vector<Mark>& marks,
                                 Placer& placer, const Surface& skin) {
    std::vector<Course> courses;
    for (const Row& row : ReadTable(table, {"line", "meridian", "role", "colour", "course"})) {
        Course& course = courses.emplace_back(ReadCourse(row));
        std::vector<Knot> knots;
        for (const std::string& name : Stations(row, *course.meridian)) {
            if (!placer.Knows(name)) row.Fail("unknown landmark \"" + name + "\"");
            const Surface::Spot spot = skin.Nearest(placer.Locate(name));
            // The heading is left for Thread to fill in. Only names with the meridian's own
            // letters are marked, so Ease may shift the line off a borrowed landmark.
            knots.push_back(
                {{spot.position, spot.normal, name.starts_with(course.meridian->letters)}});
        }
        std::vector<engine::Vec3> foreign;
        for (const Mark& mark : marks) {
            if (mark.point->meridian != course.meridian) foreign.push_back(mark.position);
        }
        course.steps = Thread(std::move(knots), skin);
        Ease(course.steps, foreign, skin);
    }
    return courses;
}

}  // namespace atlas::content
