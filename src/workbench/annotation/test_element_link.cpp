/*
 * Makes one element that ends at a UI object's corner and one that ends at a 3D object's screen
 * point, then offers them to a link, the UI one first.
 */
#include "workbench/annotation/test_element_link.h"

#include "annotation/hub/comment_factory.h"
#include "engine/ui/canvas/canvas.h"
#include "shell/services/singleton.h"

namespace atlas::workbench {
namespace {

[[noreturn]] void NotImplemented() {
    throw std::logic_error("not implemented");
}

}  // namespace

engine::Vec2 TestElementLink::CommentElementUI::Point() const {
    constexpr int kLowerRight = 3;
    return Caclulator::GetUIScreenCorner(*obj, kLowerRight);
}

engine::Vec2 TestElementLink::CommentElement3D::Point() const {
    return Caclulator::GetObjScreenPoint(*obj);
}

int TestElementLink::StubLessElement::ID() const {
    NotImplemented();
}

engine::Ref<IElementUIStub> TestElementLink::StubLessElement::GetUIStub() const {
    NotImplemented();
}

void TestElementLink::Start() {
    Singleton<ICommentFactory>::SetInstance(CommentFactory::Instance());
    // Both elements are stored before the link is asked to take either, so `FromElement` and
    // `ToElement` stay usable even when `TrySet` throws.
    m_from = std::make_unique<CommentElementUI>(from);
    m_to = std::make_unique<CommentElement3D>(to);
    m_link = std::make_unique<CommentElementLink>(canvas);
    // Asks the first end for its stub, which fails.
    m_link->TrySet(*m_from);
    m_link->TrySet(*m_to);
}

}  // namespace atlas::workbench
