#pragma once

#include "engine/render/effects/highlighter.h"

namespace atlas {

class DrawOutline4;

/// A way of showing that an acupoint is selected. The base shows nothing.
class XueWeiStrategy : public engine::Component {
public:
    virtual void SetSelected() {}
    virtual void SetUnSelected() {}
};

/// A green outline, seen through whatever stands in front.
class XueWeiStrategyHilight : public XueWeiStrategy {
public:
    void SetSelected() override;
    void SetUnSelected() override;

private:
    void Awake() override;

    engine::Ref<engine::Highlighter> m_highlighter;
};

/// A spot light, shining on the point from in front.
class XueWeiStrategyLight : public XueWeiStrategy {
public:
    static constexpr char kLightPath[] = "SpotLight";
    static constexpr float kLightDistance = 4.7f;

    void SetSelected() override;
    void SetUnSelected() override;

private:
    engine::Ref<engine::SceneObject> m_Light;
};

/// An outline drawn by the `DrawOutline4` of the object "Camera".
class XueWeiStrategyOutLine : public XueWeiStrategy {
public:
    void SetSelected() override;
    void SetUnSelected() override;

private:
    void Awake() override;

    engine::Ref<DrawOutline4> m_OutLineDrawer;
};

class Factory {
public:
    /// Adds a strategy of one particular type to an object.
    using StrategyType = XueWeiStrategy& (*)(engine::SceneObject& point);

    static Factory& Instance() { return *gInstance; }

    StrategyType GetXueWeiStrategy() const;

private:
    static inline engine::Static<Factory> gInstance;
};

}  // namespace atlas
