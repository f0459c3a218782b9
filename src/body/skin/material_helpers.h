#pragma once

#include "engine/render/renderer.h"

namespace atlas {

/// Gives a material its detail picture when it starts.
class AddMap : public Component {
public:
    std::shared_ptr<Material> material;
    std::shared_ptr<Texture> texture2;

private:
    void Start() override { material->SetTexture("_DetailAlbedoMap", texture2); }
};

/// Keeps a colour in the property block of its object's renderer.
class SetColor : public Component {
public:
    void setColor(Color c) { m_color = c; }

private:
    void Update() override {
        Renderer& renderer = *GetComponent<Renderer>();
        PropertyBlock block = renderer.Block();
        block.SetColor("_Color", m_color);
        renderer.SetBlock(std::move(block));
    }

    Color m_color;
};

}  // namespace atlas
