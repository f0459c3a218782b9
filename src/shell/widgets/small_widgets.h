#pragma once

#include "engine/scene/scene_object.h"

namespace atlas {

/// A spinner: turns its object about z by the product of the two, in degrees, every frame.
class Rotate : public engine::Component {
public:
    float m_Speed = 1;
    float m_Angel = 6;

private:
    void Update() override { Object().Rotate(engine::Euler(0, 0, m_Speed * m_Angel)); }
};

/// Has the toggle on its object switch another object on and off.
class ShowBody : public engine::Component {
public:
    engine::Ref<engine::SceneObject> body_root;

private:
    void Start() override;
};

/// Has the button on its object open and close a pane, which a press elsewhere closes too. The
/// button is there in the normal view only.
class ShowHelp : public engine::Component {
public:
    engine::Ref<engine::SceneObject> helpPane;

    void onClick() { helpPane->SetActive(!helpPane->ActiveSelf()); }

private:
    void Start() override;
};

/// Marks an object that shows a message.
class ShowMessage : public engine::Component {};

}  // namespace atlas
