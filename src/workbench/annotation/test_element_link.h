#pragma once

#include <memory>

#include "annotation/links/element_mediator.h"
#include "annotation/links/elements.h"

namespace atlas::workbench {

/// Tries a link line from a UI object to a 3D object. Its elements have no stubs, so the start
/// ends with a not-implemented error and no line is drawn.
class TestElementLink : public Component {
public:
    /// The UI object, the 3D object, and the canvas that the line would be drawn on.
    Ref<SceneObject> from, to;
    Ref<Canvas> canvas;

    class CommentElementUI final : public Tracked, public ICommentElement {
    public:
        explicit CommentElementUI(Ref<SceneObject> object) : obj(std::move(object)) {}

        /// The screen point of the object's lower right corner, in pixels.
        Vec2 Point() const;
        int ID() const override;
        void Foucs(bool) override {}
        Ref<IElementUIStub> GetUIStub() const override;

    private:
        Ref<SceneObject> obj;
    };

    class CommentElement3D final : public Tracked, public ICommentElement {
    public:
        explicit CommentElement3D(Ref<SceneObject> object) : obj(std::move(object)) {}

        /// The object's position on the screen, in pixels.
        Vec2 Point() const;
        int ID() const override;
        void Foucs(bool) override {}
        Ref<IElementUIStub> GetUIStub() const override;

    private:
        Ref<SceneObject> obj;
    };

    /// Null until the start has made them.
    const CommentElementUI* FromElement() const { return m_from.get(); }
    const CommentElement3D* ToElement() const { return m_to.get(); }

private:
    void Start() override;

    std::unique_ptr<CommentElementUI> m_from;
    std::unique_ptr<CommentElement3D> m_to;
    std::unique_ptr<CommentElementLink> m_link;
};

}  // namespace atlas::workbench
