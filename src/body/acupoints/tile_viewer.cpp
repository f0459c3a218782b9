/*
 * Gives each copy of an object its own tile of the label picture: the spawner looks the tile up by
 * name, and the copy hands it to its renderer again at every update.
 */
#include "body/acupoints/tile_viewer.h"

#include "body/acupoints/name_atlas.h"
#include "engine/render/renderer.h"

namespace atlas {

void uv::init(engine::Vec4 tile, engine::Vec3 pos, engine::Quat rotation) {
    m_uv = tile;
    Object().SetPosition(pos);
    Object().SetRotation(rotation);
}

void uv::Update() {
    engine::PropertyBlock prop;
    prop.SetVector("_MainTex_ST", m_uv);
    GetComponent<engine::Renderer>()->SetBlock(std::move(prop));
}

void copys::Start() {
    constexpr std::size_t kCopies = 20;
    const NameAtlas atlas(XueWeiIndex->text, *Dict);
    for (std::size_t i = 0; i < kCopies; ++i) {
        // The index wraps after ten names, so copies 3 and 13 show the same one.
        const engine::Vec4 tile = atlas.getUVs(test_names[i % test_names.size()]);
        engine::Instantiate(*org).GetOrAddComponent<uv>().init(tile, {}, {});
    }
}

}  // namespace atlas
