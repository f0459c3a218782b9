/*
 * Checks the packaged organ models and the messages for faulty organ descriptions. The table
 * kOrgans drives every model test: each reads its organs afresh through ReadOrgan, so no test
 * depends on another. Sizes and layouts are summed triangle by triangle with Corners, while
 * collisions are found by casting rays at a Surface built from a mesh. The last test needs no
 * packaged file, as it parses and bakes short texts written in place.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/meshes.h"
#include "content/organs/bake.h"
#include "content/surface.h"
#include "engine/media/picture.h"

namespace atlas::content {
namespace {

/// Where the middle of an organ's box lies, in world units, and what it holds in millilitres.
struct Expected {
    std::string name;
    // Each is a range from its x to its y, both ends included, as Within reads it.
    engine::Vec2 x, y, volume;
};

// The figure's right is -X. Its navel is at 1.6, the end of its breastbone at 3.3, its lips
// at 6.25.
const engine::Vec2 kMidline{-0.1f, 0.1f};
// A name serves as the stem of the .glb and .png files and must also be the name of the model's
// root. The tests single out XIN and SANJIAO by these strings, so a renamed row has to be changed
// there too.
const Expected kOrgans[] = {
    {"FEI", kMidline, {3.9f, 4.6f}, {2500, 4500}},
    {"XIN", {0.1f, 0.4f}, {3.8f, 4.4f}, {400, 750}},
    {"GAN", {-0.5f, -0.1f}, {2.6f, 3.1f}, {1100, 1700}},
    {"DAN", {-0.7f, -0.2f}, {2.3f, 2.7f}, {20, 60}},
    {"WEI", {0.2f, 0.6f}, {2.6f, 3.1f}, {300, 900}},
    {"PI", {0.7f, 1.0f}, {2.5f, 3.0f}, {80, 250}},
    {"PI_YIXIAN", {0.1f, 0.4f}, {2.1f, 2.5f}, {30, 100}},
    {"SHEN", kMidline, {1.4f, 1.9f}, {220, 400}},
    {"XIAOCHANG", {-0.2f, 0.2f}, {1.3f, 1.8f}, {400, 900}},
    {"DACHANG", {-0.2f, 0.2f}, {0.9f, 1.4f}, {400, 900}},
    {"PANGGUANG", kMidline, {0.1f, 0.5f}, {50, 300}},
    {"SANJIAO", kMidline, {2.3f, 2.9f}, {10000, 16000}},
    {"SHE", kMidline, {6.0f, 6.4f}, {30, 90}},
    {"ZUI", kMidline, {6.1f, 6.4f}, {15, 60}},
    {"JUJUEJI", kMidline, {6.3f, 6.6f}, {30, 70}},
};

engine::ModelNode ReadOrgan(const std::string& name) {
    return engine::ReadModel(PackageFile("organs/" + name + ".glb")).root;
}

/// A place where an edge of `mesh` passes through `surface`.
std::optional<engine::Vec3> Crossing(const engine::MeshData& mesh, const Surface& surface) {
    for (size_t i = 0; i < mesh.TriangleCount(); ++i) {
        const auto p = Corners(mesh, mesh.positions, i);
        for (int k = 0; k < 3; ++k) {
            const engine::Vec3 edge = p[(k + 1) % 3] - p[k];
            // The ray is as long as the edge, so a surface beyond the far corner does not count.
            if (const auto spot = surface.Cast(p[k], glm::normalize(edge), glm::length(edge)))
                return spot->position;
        }
    }
    return std::nullopt;
}

std::string Place(engine::Vec3 p) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z);
}

auto Within(engine::Vec2 range) {
    return testing::AllOf(testing::Ge(range.x), testing::Le(range.y));
}

TEST(Organs, HaveTheirSideLevelSizeAndMaterials) {
    size_t triangles = 0;
    for (const Expected& expected : kOrgans) {
        SCOPED_TRACE(expected.name);
        const engine::ModelNode organ = ReadOrgan(expected.name);
        const engine::MeshData& mesh = *organ.mesh;
        EXPECT_EQ(organ.name, expected.name);
        EXPECT_EQ(mesh.SlotCount(), expected.name == "XIN" ? 2 : 1);
        // Compares two truths: SANJIAO must be translucent and every other organ opaque.
        EXPECT_EQ(organ.materials.front().color.a < 1, expected.name == "SANJIAO");
        EXPECT_FALSE(engine::ReadPicture(PackageFile("organs/" + expected.name + ".png")).Empty());

        const engine::Vec3 centre = mesh.ComputeBounds().Center();
        EXPECT_THAT(centre.x, Within(expected.x));
        EXPECT_THAT(centre.y, Within(expected.y));

        // Either comes out negative if the triangles or the normals face inward.
        float litres = 0, agreement = 0, area = 0;
        for (size_t i = 0; i < mesh.TriangleCount(); ++i) {
            const auto [a, b, c] = Corners(mesh, mesh.positions, i);
            const engine::Vec3 facing = glm::cross(b - a, c - a);
            // Each triangle and the centre span a tetrahedron, whose signed volume is a sixth of
            // this product; over a closed mesh the signed parts add up to the volume inside. One
            // cubic unit is taken as a litre, so a 1 by 1 by 1 box would give 1000 millilitres.
            litres += glm::dot(facing, a - centre) / 6;
            // `facing` is twice the triangle's area long, and so is its share of `area`. The
            // quotient is therefore the mean cosine between face and normal weighted by area, and
            // 0.85 allows about 32 degrees.
            agreement += glm::dot(facing, Corners(mesh, mesh.normals, i)[0]);
            area += glm::length(facing);
        }
        EXPECT_THAT(litres * 1000, Within(expected.volume));
        EXPECT_GT(agreement / area, 0.85f);
        triangles += mesh.TriangleCount();
    }
    // The limit is for all the organs together, not for each.
    EXPECT_LE(triangles, 45000u);
}

TEST(Organs, LieInsideTheSkin) {
    engine::MeshData mesh = *engine::ReadModel(PackageFile("models/skin.glb")).root.mesh;
    // Negating both x and z is a half turn about the vertical axis, not a mirroring, so the
    // triangles keep their winding.
    for (engine::Vec3& position : mesh.positions) position *= engine::Vec3(-1, 1, -1);
    const Surface skin(std::move(mesh));
    for (const Expected& expected : kOrgans) {
        // Skin on every side, rather than behind the nearest piece: it folds into the mouth.
        const auto exposed = [&](engine::Vec3 p) {
            // One direction without a hit is enough to call a point exposed. Each ray starts 0.01
            // along its way, and downward is not tried.
            return std::ranges::any_of(
                std::array{engine::kRight, -engine::kRight, engine::kForward, -engine::kForward,
                           engine::kUp},
                [&](engine::Vec3 way) { return !skin.Cast(p + way * 0.01f, way); });
        };
        const engine::ModelNode organ = ReadOrgan(expected.name);
        const auto outside = std::ranges::find_if(organ.mesh->positions, exposed);
        // The message is built only when the check fails, so the end iterator is never
        // dereferenced. The same holds for an empty `crossing` in the next test.
        EXPECT_TRUE(outside == organ.mesh->positions.end())
            << expected.name << " shows at " << Place(*outside);
    }
}

TEST(Organs, AreClearOfEachOther) {
    std::vector<engine::ModelNode> solids;
    for (const Expected& expected : kOrgans) {
        // SANJIAO is left out, so the other organs may pass through it.
        if (expected.name != "SANJIAO") solids.push_back(ReadOrgan(expected.name));
    }
    for (const engine::ModelNode& organ : solids) {
        const Surface surface(*organ.mesh);
        // Each pair is met in both orders, because Crossing tests only the edges of its first
        // mesh: a corner of one organ can pierce a flat face of the other without any edge of that
        // other touching it.
        for (const engine::ModelNode& other : solids) {
            // Organs whose boxes stand apart cannot cross, which spares casting every edge.
            if (&other == &organ ||
                !other.mesh->ComputeBounds().Overlaps(organ.mesh->ComputeBounds()))
                continue;
            const auto crossing = Crossing(*other.mesh, surface);
            EXPECT_FALSE(crossing)
                << other.name << " enters " << organ.name << " at " << Place(*crossing);
        }
    }
}

TEST(Organs, UnwrapEvenlyWithoutMirroringOrOverlap) {
    for (const Expected& expected : kOrgans) {
        SCOPED_TRACE(expected.name);
        const engine::ModelNode organ = ReadOrgan(expected.name);
        const engine::MeshData& mesh = *organ.mesh;
        // A fatal failure in there returns only from the helper, so the densities below are still
        // measured.
        ExpectPaintable(mesh);

        std::vector<float> densities;
        for (size_t i = 0; i < mesh.TriangleCount(); ++i) {
            const auto [a, b, c] = Corners(mesh, mesh.uvs, i);
            const auto [p, q, r] = Corners(mesh, mesh.positions, i);
            // Picture area for each unit of area in space; the minus sign makes it positive, as
            // Turn is negative for a clockwise triangle. Constant factors cancel in the ratio
            // below, where 2.1 in area is about 1.45 in length. A triangle without area in space
            // gives infinity and fails.
            densities.push_back(-organs::Turn(a, b, c) / glm::length(glm::cross(q - p, r - p)));
        }
        const auto [least, most] = std::ranges::minmax(densities);
        EXPECT_LT(most / least, 2.1f);
    }
}

TEST(OrganDescriptions, AFaultNamesItsFileAndLine) {
    const std::string opening = "organ A  // fine so far\n  add ball 0 0 0  1 1 1\n";
    const std::pair<const char*, const char*> cases[] = {
        {"  squeeze ball 0 0 0 1 1 1", "f.txt:3: unknown statement"},
        {"  add ball 0 0 0 1 1", "f.txt:3: \"ball\" takes 6 numbers"},
        {"  add ball 0 0 0 1 0 1", "f.txt:3: a size must be greater"},
        {"  add tube 0 0 0 1,\n    1 1 1x 1", "f.txt:4: \"1x\" is not a number"},
        {"  add tube 0 0 0 1,\n    1 1 1 1 blnd 2", "f.txt:4: \"blnd\" means nothing"},
        {"  add tube 0 0 0 1", "f.txt:3: \"tube\" takes two or more rows"},
        {"  add loft 1 0 1 0 1, 0 0 1 0 1", "f.txt:3: the sections of a loft must rise"},
        {"  ink #12345G", "f.txt:3: \"#12345G\" is not a colour"},
        {"  carve B", "f.txt:3: \"B\" is neither"},
        {"  carve A", "f.txt:3: \"A\" is neither"},
        {"  carve", "f.txt:3: \"carve\" needs a name"},
        {"\norgan A", "f.txt:4: A is described twice"},
        {"organ B\n  carve A", "f.txt:4: nothing has been added"},
        {"  carve ball 0 0 0 2 2 2", "f.txt:1: nothing is left of A"},
    };
    for (const auto& [line, message] : cases) {
        // Parsing and baking run in one closure, so a fault found at either stage is caught.
        // `line` is a structured binding, which lambdas could not capture directly before C++20,
        // hence the copy.
        const auto make = [&, line = line] {
            Bake(organs::ParseAnatomy(opening + line, "f.txt").organs.front());
        };
        EXPECT_THAT(make, testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(message)))
            << line;
    }
}

}  // namespace
}  // namespace atlas::content
