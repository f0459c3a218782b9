#pragma once

#include "engine/render/renderer.h"

namespace atlas {

/// Gives a material its detail picture when it starts.
class AddMap : public engine::Component {
public:
    std::shared_ptr<engine::Material> material;
    std::shared_ptr<engine::Texture> texture2;

private:
    void Start() override { material->SetTexture("_DetailAlbedoMap", texture2); }
};

/// Keeps a colour in the property block of its object's renderer.
class SetColor : public engine::Component {
public:
    void setColor(engine::Color c) { m_color = c; }

private:
    void Update() override {
        engine::Renderer& renderer = *GetComponent<engine::Renderer>();
        engine::PropertyBlock block = renderer.Block();
        block.SetColor("_Color", m_color);
        renderer.SetBlock(std::move(block));
    }

    engine::Color m_color;
};

}  // namespace atlas
