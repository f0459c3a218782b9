#pragma once

#include <functional>

#include "engine/render/renderer.h"

namespace atlas {

/// A rim light while the pointer is over its object's collider, as the main camera sees it. A press
/// there moves the object onto the glow layer, and the next one back to layer 0. Without its shader
/// it switches itself off.
class ShowSelected : public engine::Component {
public:
    static constexpr char kShader[] = "Hidden/RimLightSpce";
    static constexpr int kGlowLayer = 8;

    engine::Color outterColor = engine::colors::kWhite;

protected:
    virtual const char* ShaderName() const { return kShader; }
    virtual engine::Ref<engine::Renderer> FindRenderer() {
        return GetComponent<engine::Renderer>();
    }
    virtual void Show(bool selected, int layer);

private:
    void Start() override;
    void Update() override;
    bool UnderPointer() const;
    void ShowRim(bool on);

    engine::Ref<engine::Renderer> m_renderer;
    std::shared_ptr<engine::Shader> selectedShader, myShader;
    engine::Color myColor, myRimColor;
    bool Selected = false, m_hovered = false;
};

/// The same for a model with parts: it lights the first renderer on or below its object, moves the
/// whole tree between the layers, and plays the object's `ObjectAnimation` while it is selected.
class ShowSelectedBump : public ShowSelected {
public:
    static constexpr char kShader[] = "Hidden/RimLightSpecBump";

private:
    const char* ShaderName() const override { return kShader; }
    engine::Ref<engine::Renderer> FindRenderer() override {
        return Object().GetComponentInChildren<engine::Renderer>();
    }
    void Show(bool selected, int layer) override;
};

/// Poses its object every frame between `Play` and `Stop`.
class ObjectAnimation : public engine::Component {
public:
    using Clip = std::function<void(engine::SceneObject& object, float seconds)>;

    explicit ObjectAnimation(Clip clip) : m_clip(std::move(clip)) {}

    /// From the beginning.
    void Play() { m_seconds = 0; }
    void Stop() { m_seconds.reset(); }

private:
    void Update() override;

    Clip m_clip;
    std::optional<float> m_seconds;
};

}  // namespace atlas
