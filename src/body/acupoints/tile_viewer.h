#pragma once

#include <array>

#include "body/acupoints/dictionary.h"

namespace atlas {

/// Keeps one tile of a picture on its object's renderer, as "_MainTex_ST".
class uv : public engine::Component {
public:
    void init(engine::Vec4 tile, engine::Vec3 pos, engine::Quat rotation);
    void Move() {}

private:
    void Update() override;

    engine::Vec4 m_uv;
};

/// For checking the label picture: makes twenty copies of `org` at the origin, showing ten names
/// twice each.
class copys : public engine::Component {
public:
    static constexpr std::array test_names{
        "sanjiao_sanyangluo", "xin_shaohai",    "xinbao_zhongchong", "xinbao_ximen",
        "xinbao_tianquan",    "xinbao_tianchi", "xinbao_quze",       "xinbao_neiguan",
        "xinbao_laogong",     "xinbao_jianshi"};

    engine::Ref<engine::SceneObject> org;
    engine::Ref<xueWeiDictionaryAsset> Dict;
    std::shared_ptr<engine::TextResource> XueWeiIndex;

private:
    void Start() override;
};

}  // namespace atlas
