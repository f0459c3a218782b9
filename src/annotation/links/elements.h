#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "records/records.h"

/// A note is made of elements, strokes and texts. Two of them can be linked, which shows as a line
/// between their stubs on the screen: a stroke's red dot and a text's row.
namespace atlas {

class IElementUIStub;

enum class UIStubMediatorType { Stroke = 1, Comment = 2 };

class ICommentElement {
public:
    /// Screen points, in pixels.
    struct Caclulator {
        /// Corners run clockwise from the lower left; a negative index means the object's position.
        static engine::Vec2 GetUIScreenCorner(engine::SceneObject& obj, int index);
        static engine::Vec2 GetObjScreenPoint(const engine::SceneObject& obj);
        static engine::Vec2 Get3DObjScreenPoint(engine::Vec3 position);
    };

    virtual ~ICommentElement() = default;

    virtual int ID() const = 0;
    virtual void Foucs(bool bfoucsed) = 0;
    virtual engine::Ref<IElementUIStub> GetUIStub() const = 0;
};

class IElementUIStubOperator {
public:
    virtual ~IElementUIStubOperator() = default;

    virtual void DeleteComment() = 0;
    virtual void EditComment() = 0;
    virtual void ConnectComment() = 0;
};

/// Keeps at most one stub of its kind active.
class IElementUIStubMediator {
public:
    class Listener {
    public:
        virtual ~Listener() = default;

        virtual void OnUIStubActive(IElementUIStub& stub) = 0;
        virtual void OnUIStubInactive(IElementUIStub& /*stub*/) {}
    };

    virtual ~IElementUIStubMediator() = default;

    /// Stubs need no registration.
    void Add(IElementUIStub&) {}
    void Remove(IElementUIStub&) {}
    /// With `bnotify_peer`, the stubs of the linked elements follow.
    virtual void ActiveStub(IElementUIStub& stub, bool active, bool bnotify_peer) = 0;
    virtual void AddListener(Listener& listener) = 0;
    virtual void RemoveListener(Listener& listener) = 0;
};

class IElementUIStub {
public:
    virtual ~IElementUIStub() = default;

    virtual void MediatorActivate(bool bfoucsed) = 0;
    virtual engine::Ref<ICommentElement> GetElement() const = 0;
    virtual bool IsPointValid() const = 0;
    /// Empty once the note has been closed.
    virtual engine::Ref<IElementUIStubMediator> GetMediator() const = 0;
    /// Where a line ends, in screen pixels.
    virtual engine::Vec2 Point() const = 0;
    virtual engine::Ref<IElementUIStubOperator> GetOperator() { return nullptr; }
};

class IElementLinker {
public:
    struct Peer {
        static UIStubMediatorType GetPeerMediatorType(UIStubMediatorType me) {
            return me == UIStubMediatorType::Stroke ? UIStubMediatorType::Comment
                                                    : UIStubMediatorType::Stroke;
        }
    };

    virtual ~IElementLinker() = default;

    /// Shows the element's lines if its stub is on the screen, and hides them if not.
    virtual void RefreshElementLink(const engine::Ref<ICommentElement>& element) = 0;
    /// Hides its lines; the links stay.
    virtual void ClearElementLink(const ICommentElement& element) = 0;
    virtual void DeleteElementLink(const ICommentElement& element) = 0;
    /// Does nothing if they are linked already, in either order.
    virtual void Link(ICommentElement& a, ICommentElement& b) = 0;
    /// Gives the loaded links of that id their element.
    virtual void Introduce(ICommentElement& a, int a_id) = 0;
    /// An entry is empty while that end has not been introduced.
    virtual std::vector<engine::Ref<ICommentElement>> GetPeers(
        const ICommentElement& from) const = 0;
    virtual bool HasPeers(const ICommentElement& from) const = 0;
};

class IElementMediator {
public:
    virtual ~IElementMediator() = default;

    /// From 1 upwards.
    virtual int AllocID() = 0;
    virtual MediatorState Dump() const = 0;
    /// For a fresh mediator, before the elements are made.
    virtual void Load(const MediatorState& state) = 0;
    virtual IElementLinker& GetLinker() = 0;
    virtual IElementUIStubMediator& GetElementUIStubMediator(UIStubMediatorType type) = 0;
    virtual engine::Ref<engine::SceneObject> GetUIStubParent(UIStubMediatorType type) = 0;
};

}  // namespace atlas
