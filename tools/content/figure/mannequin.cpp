/*
 * Builds the rigged figure from a JSON mesh and a binary file of shape offsets. LoadMannequin
 * reads the vertices, and AddShapes moves them by the weighted shapes of the table. ReadFaces then
 * picks out the skin and eyeball quads, and ReadRig derives the bones and each vertex's weights.
 * All of them share the vertex numbering of the source, so no vertex may be dropped or reordered
 * along the way.
 */
#include "content/figure/mannequin.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "content/table.h"
#include "engine/core/text.h"

namespace atlas::content {
namespace {

using nlohmann::json;

constexpr std::string_view kHead = "____head", kTail = "____tail";

/// The source is right-handed.
engine::Vec3 Mirrored(float x, float y, float z) {
    // Negating x changes the handedness. Offsets must pass through here as well as positions, or
    // shapes would push sideways the wrong way.
    return {-x, y, z};
}

void AddShapes(std::vector<engine::Vec3>& positions, const engine::Path& source,
               const engine::Path& shape_table) {
    // The offsets are stored in the sorted order of their names, which is how `json` keeps them.
    const json names = json::parse(engine::ReadFile(source / "target-list.json")).at("targets");
    std::ifstream file(source / "targets.bin", std::ios::binary);
    std::vector<std::array<std::int16_t, 3>> thousandths(positions.size());
    // Each shape is one block of three 16-bit numbers per vertex. With 1000 vertices a block takes
    // 6000 bytes, so the third name's block starts at byte 12000.
    const auto bytes = static_cast<std::streamsize>(thousandths.size() * sizeof thousandths[0]);
    for (const Row& row : ReadTable(shape_table, {"shape", "weight"})) {
        const auto found = names.find("data/targets/" + row["shape"] + ".target");
        const auto weight = engine::ParseFloat(row["weight"]);
        if (found == names.end() || !weight) row.Fail("unknown shape or bad weight");
        file.seekg(std::distance(names.begin(), found) * bytes);
        // A file that failed to open is caught here too, since reading from a failed stream fails.
        if (!file.read(reinterpret_cast<char*>(thousandths.data()), bytes)) {
            throw engine::FileError(source / "targets.bin", "is missing or cut short");
        }
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const auto [x, y, z] = thousandths[i];
            // Shapes add up. A stored 250 at weight 0.5 moves the vertex by 0.125.
            positions[i] += Mirrored(x, y, z) * (*weight / 1000);
        }
    }
}

void ReadFaces(Mannequin& body, const json& file) {
    const std::vector<float> uvs = file.at("uvs").at(0);
    for (std::size_t i = 0; i + 1 < uvs.size(); i += 2) body.uvs.emplace_back(uvs[i], uvs[i + 1]);

    const std::vector<int> faces = file.at("faces");
    // Ten numbers a face: one unused here, four vertices, a material and four UV indices.
    for (std::size_t i = 0; i + 9 < faces.size(); i += 10) {
        const int* f = &faces[i];
        // Vertices and UVs are both taken last to first, which reverses the winding and keeps each
        // corner with its own UV.
        const Mannequin::Quad quad{{f[4], f[3], f[2], f[1]}, {f[9], f[8], f[7], f[6]}};
        const std::string part = file.at("materials").at(f[5]).at("DbgName");
        if (part == "body") body.skin.push_back(quad);
        if (part.ends_with("-eye") && part.starts_with("helper")) body.eyeballs.push_back(quad);
    }
}

void ReadRig(Mannequin& body, const json& file) {
    // A joint is the mean of its listed vertices, so it follows the shapes applied to them.
    const auto joint = [&](const std::string& name) {
        const json& vertices = file.at("metadata").at("joint_pos_idxs").at(name);
        engine::Vec3 sum;
        for (int vertex : vertices) sum += body.positions[vertex];
        return sum / static_cast<float>(vertices.size());
    };
    // The file lists each bone twice: its head, which the weights name, and then its far end.
    std::vector<int> bone_of_entry;
    for (const json& entry : file.at("bones")) {
        const std::string name = entry.at("name");
        const int parent_entry = entry.at("parent");
        // Parents are given as entry numbers, and `at` throws if one has not been read yet. For a
        // head, its tail with parent 0, and a second head with parent 1, `bone_of_entry` becomes
        // 0, 0, 1 and the second bone's parent is bone 0.
        const int parent = parent_entry < 0 ? -1 : bone_of_entry.at(parent_entry);
        if (!name.ends_with(kHead)) {
            bone_of_entry.push_back(parent);
            continue;
        }
        const std::string bone = name.substr(0, name.size() - kHead.size());
        bone_of_entry.push_back(static_cast<int>(body.bones.size()));
        body.bones.push_back({bone, parent, joint(name), joint(bone + std::string(kTail))});
    }

    const std::vector<int> entries = file.at("skinIndices");
    const std::vector<float> weights = file.at("skinWeights");
    body.influences.resize(body.positions.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Four influences a vertex: number 10 is slot 2 of vertex 2. The indices name entries of
        // the file, so they are translated into bones.
        body.influences.at(i / 4)[i % 4] = {bone_of_entry.at(entries[i]), weights.at(i)};
    }
}

}  // namespace

int Mannequin::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    if (found == bones.end()) throw std::invalid_argument(fmt::format("there is no bone {}", name));
    return static_cast<int>(found - bones.begin());
}

Mannequin LoadMannequin(const engine::Path& source, const engine::Path& shape_table) {
    const json file = json::parse(engine::ReadFile(source / "human_full_size.json"));
    Mannequin body;
    const std::vector<float> xyz = file.at("vertices");
    for (std::size_t i = 0; i + 2 < xyz.size(); i += 3) {
        body.positions.push_back(Mirrored(xyz[i], xyz[i + 1], xyz[i + 2]));
    }
    // This must come before ReadRig, or the joints would be placed for the unshaped body.
    AddShapes(body.positions, source, shape_table);
    ReadFaces(body, file);
    ReadRig(body, file);
    return body;
}

}  // namespace atlas::content
