/*
 * Offers commands to a SceneBuilder on a dormant object, whose return button is not set up, and
 * expects them to be dropped without an exception or a call.
 */
#include "app/scene_builder.h"
#include "app/frame_test.h"

namespace atlas {
namespace {

using SceneBuilding = FrameTest;

TEST_F(SceneBuilding, ACommandOfferedBeforeTheReturnButtonIsSetUpIsDropped) {
    engine::SceneObject& holder = engine::SceneObject::CreateDormant("Builder");
    SceneBuilder& builder = holder.AddComponent<SceneBuilder>();
    bool ran = false;
    EXPECT_NO_THROW(builder.Attach([&ran] { ran = true; }));
    EXPECT_NO_THROW(builder.ClearTo([] {}));
    EXPECT_FALSE(ran);
    engine::DestroyNow(holder);
}

}  // namespace
}  // namespace atlas
