#pragma once

#include "engine/scene/scene_object.h"

namespace atlas {

class HitterAutoHide;

/// The root of the panel that a page surface shows itself in.
class IBookPageUIRoot {
public:
    using OnDestoryListener = engine::Action;

    virtual ~IBookPageUIRoot() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Shows it, and the next press outside it does not hide it.
    virtual void ExemptTestShow() = 0;
    virtual engine::SceneObject& RootObj() const = 0;
    virtual void AddListener(OnDestoryListener listener) = 0;
};

/// A root that steps aside while the user is busy outside it. It shows itself when it starts, and
/// ignores every request until then.
class UIVisualbleRoot : public engine::Component, public IBookPageUIRoot {
public:
    void Show() override;
    void Hide() override;
    void ExemptTestShow() override;
    engine::SceneObject& RootObj() const override { return Object(); }
    void AddListener(OnDestoryListener listener) override { DestroyEvent.Add(std::move(listener)); }

    /// For a return command that closes the panel.
    void RetCmdDestroy() { engine::Destroy(Object()); }

private:
    void Start() override;
    void OnDestroy() override { DestroyEvent.Fire(); }

    engine::Ref<HitterAutoHide> m_hider;
    engine::Event<> DestroyEvent;
};

}  // namespace atlas
