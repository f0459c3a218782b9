#pragma once

#include <memory>

#include "annotation/links/element_mediator.h"
#include "annotation/links/elements.h"

namespace atlas::workbench {

/// Tries a link line from a UI object to a 3D object. Its elements have no stubs, so the start
/// ends with a not-implemented error and no line is drawn.
class TestElementLink : public engine::Component {
public:
    /// The UI object, the 3D object, and the canvas that the line would be drawn on.
    engine::Ref<engine::SceneObject> from, to;
    engine::Ref<engine::Canvas> canvas;

    /// An element without a stub, id or peers: asking for them fails as not implemented.
    class StubLessElement : public engine::Tracked, public ICommentElement {
    public:
        explicit StubLessElement(engine::Ref<engine::SceneObject> object)
            : obj(std::move(object)) {}

        /// Where a line to it would end, in screen pixels.
        virtual engine::Vec2 Point() const = 0;
        int ID() const override;
        void Foucs(bool) override {}
        engine::Ref<IElementUIStub> GetUIStub() const override;

    protected:
        engine::Ref<engine::SceneObject> obj;
    };

    /// Ends at the object's lower right corner.
    class CommentElementUI final : public StubLessElement {
    public:
        using StubLessElement::StubLessElement;
        engine::Vec2 Point() const override;
    };

    /// Ends at the object's position.
    class CommentElement3D final : public StubLessElement {
    public:
        using StubLessElement::StubLessElement;
        engine::Vec2 Point() const override;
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
