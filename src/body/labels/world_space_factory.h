#pragma once

#include "engine/scene/scene_object.h"

namespace atlas {

/// The service that hands out the canvas for labels that stand in the scene.
class IWorldSpaceFactory {
public:
    virtual ~IWorldSpaceFactory() = default;

    /// The object "Canvas_world"; empty if the scene has none.
    virtual engine::Ref<engine::SceneObject> GetCanvas() = 0;
};

class WorldSpaceFactory : public engine::Tracked, public IWorldSpaceFactory {
public:
    /// Installs a new one as the service.
    static void Init();

    engine::Ref<engine::SceneObject> GetCanvas() override;

private:
    engine::Ref<engine::SceneObject> m_canvas;
};

}  // namespace atlas
