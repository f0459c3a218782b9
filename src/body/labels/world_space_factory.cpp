/*
 * Finds the world canvas by name on the first request and keeps it; while none is found, each call
 * searches again.
 */
#include "body/labels/world_space_factory.h"

#include "shell/services/singleton.h"

namespace atlas {

void WorldSpaceFactory::Init() {
    Singleton<IWorldSpaceFactory>::SetInstance(std::make_shared<WorldSpaceFactory>());
}

engine::Ref<engine::SceneObject> WorldSpaceFactory::GetCanvas() {
    if (!m_canvas) m_canvas = engine::SceneObject::Find("Canvas_world");
    return m_canvas;
}

}  // namespace atlas
