/*
 * Gives rendering tests an offscreen window, a camera and a way to compare single pixels. The
 * fixture makes the window and camera first, then starts rendering and hooks it into the world's
 * frame steps, so running a frame also draws one. Tests add squares, take a shot and probe it.
 */
#pragma once

#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/renderer.h"
#include "engine/runtime/window.h"
#include "support/world_test.h"

namespace atlas {

// Compares all four channels as one distance, so 0.02 allows about five steps of 255 in a single
// channel. The result carries a message, which lets a failed check print both colours.
inline ::testing::AssertionResult Shows(const engine::Picture& picture, int x, int y,
                                        engine::Color expected) {
    const engine::Color actual = picture.At(x, y).ToColor();
    if (glm::length(actual - expected) < 0.02f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << fmt::format(
               "pixel ({}, {}) is ({}, {}, {}, {}), not ({}, {}, {}, {})", x, y, actual.r, actual.g,
               actual.b, actual.a, expected.r, expected.g, expected.b, expected.a);
}

/// A black screen of 100 x 100 pixels, seen so that world x and y are pixel coordinates and z = 0
/// is well inside the view.
class RenderTest : public WorldTest {
protected:
    static constexpr int kSide = 100;

    // Runs after the member initialisers below, so the window and camera already exist here. The
    // destructor stops rendering before either member goes.
    RenderTest() {
        engine::StartRendering();
        steps.draw = engine::RenderFrame;
    }
    ~RenderTest() override { engine::StopRendering(); }

    // The orthographic size is half the height of the view: 50 shows y from 0 to 100. Halving
    // kSide is integer division, so an odd side would shift world and pixel coordinates apart.
    static engine::Camera& AddCamera() {
        engine::SceneObject& object = engine::SceneObject::Create("Camera");
        object.SetPosition({kSide / 2, kSide / 2, -500});
        return object.AddComponent<engine::Camera>(
            engine::CameraSettings{.orthographic = true,
                                   .orthographic_size = kSide / 2,
                                   .clear = engine::ClearMode::SolidColor});
    }
    static std::shared_ptr<engine::Material> Flat(engine::Color color) {
        return engine::Material::Create(color.a < 1 ? "unlit_transparent" : "unlit", color);
    }
    static engine::MeshRenderer& AddSquare(engine::Vec3 center, float side,
                                           std::shared_ptr<engine::Material> material) {
        engine::SceneObject& object = engine::SceneObject::Create("Square");
        object.SetPosition(center);
        object.SetLocalScale(engine::Vec3(side));
        return object.AddComponent<engine::MeshRenderer>(engine::Mesh::Quad(), std::move(material));
    }
    /// Turns the object about an axis through the point.
    static void Orbit(engine::SceneObject& object, engine::Vec3 point, engine::Vec3 axis,
                      float degrees) {
        // Turning both the offset and the rotation keeps a camera that faced the point facing it.
        const engine::Quat turn = engine::AngleAxis(degrees, axis);
        object.SetPosition(point + turn * (object.Position() - point));
        object.SetRotation(turn * object.Rotation());
    }
    /// Runs a frame and gives its picture.
    engine::Picture Shot() {
        Frames();
        return engine::ReadScreen();
    }

    std::optional<engine::Window> window{std::in_place, "test", engine::IVec2(kSide),
                                         engine::Display::Offscreen};
    engine::Camera& camera = AddCamera();
};

}  // namespace atlas
