/*
 * Sends pictures through PNG and models through a .glb file and expects the same values back, then
 * damages the data and expects a refusal. Damaged pictures give an empty result, whereas a damaged
 * model throws. Shrinking a picture with clear pixels is checked as well.
 */
#include <gtest/gtest.h>

#include "engine/media/model.h"
#include "engine/media/picture.h"

namespace atlas::engine {
namespace {

TEST(Pictures, SurvivePngAndDamageGivesNone) {
    Picture picture(3, 2, {10, 20, 30, 40});
    picture.At(2, 0) = {255, 0, 0, 255};
    const std::string png = EncodePng(picture);
    EXPECT_EQ(DecodePicture(png), picture);
    EXPECT_FALSE(DecodePicture(png, 2));
    // A PNG's signature and header chunk take 8 + 25 = 33 bytes, so the cut falls inside the chunk
    // after them.
    EXPECT_FALSE(DecodePicture(png.substr(0, 45)));
    EXPECT_FALSE(DecodePicture("\xFF\xD8 not a photograph"));
}

TEST(Pictures, ClearPixelsDoNotTintTheirNeighboursWhenShrunk) {
    Picture picture(2, 1, {0, 255, 0, 0});
    picture.At(0, 0) = {255, 0, 0, 255};
    // Colours are weighted by alpha, so the clear green adds nothing and red stays 255. Alpha is
    // the plain mean, 127.5 rounded up.
    EXPECT_EQ(Resized(picture, 1, 1).At(0, 0), (Pixel{255, 0, 0, 128}));
}

TEST(Models, KeepPosesSlotsAndSharedMeshes) {
    const auto mesh = std::make_shared<MeshData>();
    mesh->positions = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    mesh->indices = {0, 1, 2, 2, 1, 0};
    // The second slot starts at index 3, giving each slot one triangle.
    mesh->slot_starts = {3};
    Model model;
    model.root.children = {
        {"a", {1, 2, 3}, Euler(10, 20, 30), Vec3(2), mesh, {{"x"}, {"y", colors::kRed}}},
        {.name = "b", .mesh = mesh}};
    const TemporaryFolder folder;
    WriteModel(folder / "m.glb", model);

    const Model read = ReadModel(folder / "m.glb");
    const ModelNode& a = *read.root.Find("a");
    EXPECT_EQ(a.position, Vec3(1, 2, 3));
    EXPECT_EQ(a.rotation, Euler(10, 20, 30));
    // Compares pointers: the mesh that both nodes share has to come back as one object, not as two
    // equal copies.
    EXPECT_EQ(a.mesh, read.root.Find("b")->mesh);
    EXPECT_EQ(a.mesh->positions, mesh->positions);
    EXPECT_EQ(a.mesh->indices, mesh->indices);
    EXPECT_EQ(a.mesh->slot_starts, mesh->slot_starts);
    EXPECT_EQ(a.materials.at(1).color, colors::kRed);

    WriteFileAtomically(folder / "m.glb", ReadFile(folder / "m.glb").substr(0, 200));
    EXPECT_THROW(ReadModel(folder / "m.glb"), FileError);
}

}  // namespace
}  // namespace atlas::engine
