/*
 * Builds the organ models, their textures and their portraits from one text file. MakeOrgans
 * parses the anatomy, starts one WriteOrgan job for each organ and waits for all of them before
 * any portrait is made. That wait is needed because WritePortraits reads the written files back,
 * including those of related organs. ToMesh and ToPicture turn baked data into the engine's types
 * on the way.
 */
#include <future>

#include "content/organs/bake.h"
#include "content/organs/portrait.h"
#include "content/steps.h"
#include "engine/media/model.h"
#include "engine/media/picture.h"

namespace atlas::content {
namespace {

using organs::BakedOrgan;
using organs::Organ;

constexpr float kUnitsPerCentimetre = 0.1f;

/// The figure faces -Z with its left at +X.
engine::Vec3 ToWorld(engine::Vec3 v) {
    return {v.x, v.y, -v.z};
}

engine::MeshData ToMesh(const BakedOrgan& baked, engine::Vec3 origin) {
    engine::MeshData mesh;
    // Several unwrap vertices may share a surface point. They differ in uv but take the same
    // position, normal and light.
    for (const auto& [point, uv] : baked.unwrap.vertices) {
        // Only the point is scaled, so origin must already be in world units. With a zero origin,
        // (10, 0, 5) becomes (1, 0, -0.5).
        mesh.positions.push_back(origin +
                                 ToWorld(baked.surface.points[point]) * kUnitsPerCentimetre);
        mesh.normals.push_back(ToWorld(baked.normals[point]));
        mesh.uvs.push_back(uv);
        // Folds darken towards red, as flesh does.
        const float light = baked.light[point];
        // A light of 0.5 gives a red of 0.6 beside 0.5 for green and blue.
        mesh.colors.emplace_back(glm::mix(light, 1.0f, 0.2f), light, light, 1);
    }
    // One pass for each slot keeps its triangles together, as slot_starts marks only where a slot
    // begins. The first slot starts at 0 and is not listed.
    for (int slot = 0; slot <= std::ranges::max(baked.slots); ++slot) {
        if (slot > 0) mesh.slot_starts.push_back(mesh.indices.size());
        for (size_t i = 0; i < baked.slots.size(); ++i) {
            // Reversed, because the turn into the world is a reflection of the numbers.
            const glm::uvec3 t = baked.unwrap.triangles[i];
            if (baked.slots[i] == slot) mesh.indices.insert(mesh.indices.end(), {t.x, t.z, t.y});
        }
    }
    return mesh;
}

engine::Picture ToPicture(const BakedOrgan& baked) {
    engine::Picture picture(baked.pictureSize, baked.pictureSize);
    std::ranges::transform(baked.picture, picture.pixels.begin(), [](engine::Vec3 colour) {
        return engine::Pixel::From(engine::Color(colour, 1));
    });
    return picture;
}

void WriteOrgan(const Organ& organ, engine::Vec3 origin, const engine::Path& folder) {
    const BakedOrgan baked = Bake(organ);
    engine::Model model{
        {.name = organ.name, .mesh = std::make_shared<engine::MeshData>(ToMesh(baked, origin))}};
    for (int slot = 0; slot < model.root.mesh->SlotCount(); ++slot) {
        model.root.materials.push_back({organ.name + (slot > 0 ? "2" : ""),
                                        engine::WithAlpha(engine::colors::kWhite, organ.opacity)});
    }
    engine::WriteModel(folder / (organ.name + ".glb"), model);
    engine::WritePng(folder / (organ.name + ".png"), ToPicture(baked));
}

/// An organ is shown with those named after it, as PI_YIXIAN is after PI.
void WritePortraits(const std::string& name, const organs::Anatomy& anatomy,
                    const engine::Path& folder) {
    std::vector<organs::Sitter> sitters;
    for (const Organ& organ : anatomy.organs) {
        // The underscore keeps out organs whose names merely begin with the same letters.
        if (organ.name != name && !organ.name.starts_with(name + "_")) continue;
        sitters.push_back({engine::ReadModel(folder / (organ.name + ".glb")).root.mesh,
                           engine::ReadPicture(folder / (organ.name + ".png"))});
    }
    const engine::Picture portrait = organs::Portrait(sitters);
    engine::WritePng(folder / (name + "_portrait.png"), portrait);
    engine::WritePng(folder / (name + "_portrait_muted.png"), organs::Muted(portrait));
}

}  // namespace

void MakeOrgans(const Places& places) {
    const engine::Path source = places.content / "organs.txt";
    const organs::Anatomy anatomy = organs::ParseAnatomy(engine::ReadFile(source), source.string());
    std::vector<std::future<void>> jobs;
    for (const Organ& organ : anatomy.organs) {
        // The jobs hold references into anatomy, which must stay unchanged and alive until they
        // have finished.
        jobs.push_back(std::async(std::launch::async, WriteOrgan, std::cref(organ), anatomy.origin,
                                  places.package / "organs"));
    }
    // Passes on an exception from a job, in which case no portraits are made.
    for (auto& job : jobs) job.get();
    for (const Organ& organ : anatomy.organs) {
        WritePortraits(organ.name, anatomy, places.package / "organs");
    }
}

}  // namespace atlas::content
