#pragma once

#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/renderer.h"
#include "engine/runtime/window.h"
#include "support/world_test.h"

namespace atlas {

inline ::testing::AssertionResult Shows(const Picture& picture, int x, int y, Color expected) {
    const Color actual = picture.At(x, y).ToColor();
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

    RenderTest() {
        StartRendering();
        steps.draw = RenderFrame;
    }
    ~RenderTest() override { StopRendering(); }

    static Camera& AddCamera() {
        SceneObject& object = SceneObject::Create("Camera");
        object.SetPosition({kSide / 2, kSide / 2, -500});
        return object.AddComponent<Camera>(CameraSettings{
            .orthographic = true, .orthographic_size = kSide / 2, .clear = ClearMode::SolidColor});
    }
    static std::shared_ptr<Material> Flat(Color color) {
        return Material::Create(color.a < 1 ? "unlit_transparent" : "unlit", color);
    }
    static MeshRenderer& AddSquare(Vec3 center, float side, std::shared_ptr<Material> material) {
        SceneObject& object = SceneObject::Create("Square");
        object.SetPosition(center);
        object.SetLocalScale(Vec3(side));
        return object.AddComponent<MeshRenderer>(Mesh::Quad(), std::move(material));
    }
    /// Turns the object about an axis through the point.
    static void Orbit(SceneObject& object, Vec3 point, Vec3 axis, float degrees) {
        const Quat turn = AngleAxis(degrees, axis);
        object.SetPosition(point + turn * (object.Position() - point));
        object.SetRotation(turn * object.Rotation());
    }
    /// Runs a frame and gives its picture.
    Picture Shot() {
        Frames();
        return ReadScreen();
    }

    std::optional<Window> window{std::in_place, "test", IVec2(kSide), Display::Offscreen};
    Camera& camera = AddCamera();
};

}  // namespace atlas
