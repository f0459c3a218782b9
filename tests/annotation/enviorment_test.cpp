/*
 * Checks that the view in which a stroke was drawn is recorded and comes back when the stroke is
 * tapped, even with null in place of a body. Views are kept under the stroke's ID, which therefore
 * has to be set before the stroke is reported as new.
 */
#include "annotation/editor/enviorment_recorder.h"
#include "annotation/painter/body_painter.h"
#include "annotation/strokes/stroke.h"
#include "input/input_fixture.h"

namespace atlas {
namespace {

/// An editor that only views, so that a tapped stroke brings its view back.
struct Viewer : ICommentEdit {
    std::string GetTitle() const override { return {}; }
    void Destroy() override {}
    void Save() override {}
    void Load(const StorerPtr&) override {}
    engine::Ref<engine::SceneObject> CurrentEditTarget() const override { return nullptr; }
    bool Drawable() const override { return false; }
    void SetDrawable(bool) override {}
};

using StrokeViews = InputTest;

TEST_F(StrokeViews, AreKeptAndBroughtBackInASceneWithoutABody) {
    engine::SceneObject& holder = engine::SceneObject::CreateDormant("Painter");
    Stroke stroke(holder.AddComponent<BodyDrawOnRenderTexture>());
    stroke.SetID(7);
    Viewer viewer;
    EnviormentRecorder views(viewer);
    EXPECT_NO_THROW(views.OnStrokeNew(stroke, nullptr));
    ASSERT_TRUE(views.GetEnviorment(7));
    EXPECT_TRUE(views.GetEnviorment(7)->body_active);

    const engine::Vec3 drawn_from = camera.Position();
    // Shifts the view away from where the stroke was drawn, so that there is a way back to
    // measure.
    pivot.SetPosition({3, 0, 0});
    EXPECT_NO_THROW(views.OnStrokeActive(stroke, nullptr));
    // The return takes time, so the camera is compared only after the app has run on.
    app.Wait(2);
    EXPECT_NEAR(engine::Distance(camera.Position(), drawn_from), 0, 1e-3f)
        << "the camera glides back";
    engine::DestroyNow(holder);
}

}  // namespace
}  // namespace atlas
