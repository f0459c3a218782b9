/*
 * Carries news between parts that need not know each other: a sender calls a `Trigger` method,
 * which fires one event with the same arguments to whoever subscribed. Notes, strokes and the
 * editor's state are heard through listener objects, whose methods are subscribed together. Texts,
 * the object being edited and pre-drawn brushes are heard through single handlers. The hubs store
 * only the events, never the notes or strokes that pass through.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"

/// The two event hubs through which the parts of the note editor talk. Listeners are called in the
/// order of their addition, and one that is `Tracked` need not remove itself.
namespace atlas {

namespace engine {
class Texture;
}
// Declarations are enough here, since these types cross the header only by reference or inside a
// `shared_ptr`.
class ICommentDrawer;
class ICommentStorer;
class ISubCommentShow;
class Stroke;
struct BrushPreDraw;

/// Who raised an event, so that a listener can pass over its own. Only ever compared.
using Sender = const engine::Tracked*;
/// Null for a note that has not been saved.
using StorerPtr = std::shared_ptr<ICommentStorer>;
using SubCommentPtr = std::shared_ptr<ISubCommentShow>;

// The empty bodies let a listener take up only the events it needs. Mark each one taken up with
// `override`: a method whose signature differs slightly would otherwise compile as a new one and
// never be called.
class ICommentMessageListener {
public:
    virtual ~ICommentMessageListener() = default;

    virtual void OnNewBorn(const StorerPtr& /*note*/, Sender) {}
    virtual void OnModified(const StorerPtr& /*note*/, Sender) {}
    virtual void OnDelete(const StorerPtr& /*note*/, Sender) {}
};

/// What happens to notes, their texts and their strokes.
class ICommentMessager {
public:
    // Unlike the note listener this one has no default bodies, so an implementer must answer all
    // three events. The stroke comes as a plain reference: it is never null, and a listener gains
    // no ownership of it.
    class IStrokeListener {
    public:
        virtual ~IStrokeListener() = default;

        virtual void OnStrokeNew(Stroke& stroke, Sender) = 0;
        virtual void OnStrokeDelete(Stroke& stroke, Sender) = 0;
        virtual void OnStrokeActive(Stroke& stroke, Sender) = 0;
    };

    using TextEvent = engine::Event<const SubCommentPtr&, Sender>;
    using TextsEvent = engine::Event<const std::vector<SubCommentPtr>&, Sender>;
    /// The picture may be null.
    using MakeEvent = engine::Event<const BrushPreDraw&, const std::shared_ptr<engine::Texture>&>;
    using MadeEvent = engine::Event<const BrushPreDraw&>;
    using EditEvent = engine::Event<engine::SceneObject&, bool>;

    // The parameter's type picks the `Listen` overload. A class that implements both kinds of
    // listener must be added here and again through `AddStrokeListener`.
    void Addlistener(ICommentMessageListener& one) { Listen(engine::Listening::Add, one); }
    void RemoveListener(ICommentMessageListener& one) { Listen(engine::Listening::Remove, one); }
    // The hub does not filter by `from`. A sender that also listens hears its own event and has to
    // compare the pointer itself.
    void TriggerNewBorn(const StorerPtr& note, Sender from) { m_NewBorn.Fire(note, from); }
    void TriggerModified(const StorerPtr& note, Sender from) { m_Modified.Fire(note, from); }
    void TriggerDeleted(const StorerPtr& note, Sender from) { m_Deleted.Fire(note, from); }

    // Removal takes a handler and not a token, so whoever adds one must be able to present it
    // again later.
    void AddSubCommentShow(TextEvent::Handler h) { m_SubComment.Add(std::move(h)); }
    void RemoveSubCommentShow(const TextEvent::Handler& h) { m_SubComment.Remove(h); }
    void AddSubCommentsShow(TextsEvent::Handler h) { m_SubComments.Add(std::move(h)); }
    void RemoveSubCommentsShow(const TextsEvent::Handler& h) { m_SubComments.Remove(h); }
    void AddSubCommentShowDeleted(TextEvent::Handler h) { m_SubCommentDelete.Add(std::move(h)); }
    void RemoveSubCommentShowDeleted(const TextEvent::Handler& h) { m_SubCommentDelete.Remove(h); }
    void TriggerSubCommentShow(const SubCommentPtr& text, Sender from) {
        m_SubComment.Fire(text, from);
    }
    // A batch goes out as one event and is not split up: three texts cause one call to each batch
    // handler and none to the handlers of single texts. A part that needs both must subscribe to
    // both.
    void TriggerSubCommentShow(const std::vector<SubCommentPtr>& texts, Sender from) {
        m_SubComments.Fire(texts, from);
    }
    // There is no batch form for deletions, so several deleted texts mean one call for each.
    void TriggerSubCommentShowDelete(const SubCommentPtr& text, Sender from) {
        m_SubCommentDelete.Fire(text, from);
    }

    void AddStrokeListener(IStrokeListener& one) { Listen(engine::Listening::Add, one); }
    void RemoveStrokeListener(IStrokeListener& one) { Listen(engine::Listening::Remove, one); }
    void TriggerStrokeNew(Stroke& stroke, Sender from) { m_StrokeNew.Fire(stroke, from); }
    void TriggerStrokeDelete(Stroke& stroke, Sender from) { m_StrokeDelete.Fire(stroke, from); }
    void TriggerStrokeActive(Stroke& stroke, Sender from) { m_StrokeActive.Fire(stroke, from); }

    void AddCurrentEditListener(EditEvent::Handler h) { m_CurrentEdit.Add(std::move(h)); }
    void RemoveCurrentEditListener(const EditEvent::Handler& h) { m_CurrentEdit.Remove(h); }
    // This event names no sender, so a handler cannot tell its own news from another's and must
    // cope with both.
    void TriggerCurrentEdit(engine::SceneObject& obj, bool edited) {
        m_CurrentEdit.Fire(obj, edited);
    }

    void AddMakeBrushPreDrawListener(MakeEvent::Handler h) { m_MakeBrushPreDraw.Add(std::move(h)); }
    void RemoveMakeBrushPreDrawListener(const MakeEvent::Handler& h) {
        m_MakeBrushPreDraw.Remove(h);
    }
    // Both arguments are passed on by reference and not kept. A handler that needs the picture
    // after the call must copy the shared pointer.
    void TriggerMakeBrushPreDraw(const BrushPreDraw& predraw,
                                 const std::shared_ptr<engine::Texture>& picture) {
        m_MakeBrushPreDraw.Fire(predraw, picture);
    }

    void AddBrushPreDrawMakedListener(MadeEvent::Handler h) {
        m_BrushPreDrawMaked.Add(std::move(h));
    }
    void RemoveBrushPreDrawMakedListener(const MadeEvent::Handler& h) {
        m_BrushPreDrawMaked.Remove(h);
    }
    // Tells of the brush alone, without the picture that went with the make event.
    void TriggerBrushPreDrawMaked(const BrushPreDraw& predraw) {
        m_BrushPreDrawMaked.Fire(predraw);
    }

private:
    void Listen(engine::Listening how, ICommentMessageListener& listener);
    void Listen(engine::Listening how, IStrokeListener& listener);

    engine::Event<const StorerPtr&, Sender> m_NewBorn, m_Modified, m_Deleted;
    TextEvent m_SubComment, m_SubCommentDelete;
    TextsEvent m_SubComments;
    engine::Event<Stroke&, Sender> m_StrokeNew, m_StrokeDelete, m_StrokeActive;
    MakeEvent m_MakeBrushPreDraw;
    MadeEvent m_BrushPreDrawMaked;
    EditEvent m_CurrentEdit;
};

// As with the note listener, unneeded events can be left to the empty bodies.
class ICommentUIMessagerListener {
public:
    virtual ~ICommentUIMessagerListener() = default;

    virtual void OnUIEditing(const StorerPtr& /*note*/, Sender) {}
    virtual void OnUIEdited(const StorerPtr& /*note*/, Sender) {}
    virtual void OnShowing(const StorerPtr& /*note*/, Sender) {}
    virtual void OnShowed(const StorerPtr& /*note*/, Sender) {}
    // The answer goes back through these two actions. They are references, so a listener that
    // waits for the user must copy them before it returns.
    virtual void OnAskSave(const engine::Action& /*ok*/, const engine::Action& /*cancel*/) {}
    // `ICommentUIMessager` has no event behind this method, so an override is not called through
    // that hub.
    virtual void OnUIDrawerDirty(ICommentDrawer& /*drawer*/, bool /*dirty*/) {}
};

/// The editor's comings and goings, and its question whether to save.
class ICommentUIMessager {
public:
    void Addlistener(ICommentUIMessagerListener& one) { Listen(engine::Listening::Add, one); }
    void RemoveListener(ICommentUIMessagerListener& one) { Listen(engine::Listening::Remove, one); }

    void TriggerUIEditing(const StorerPtr& note, Sender from) { m_UIEditing.Fire(note, from); }
    void TriggerUIEdited(const StorerPtr& note, Sender from) { m_UIEdited.Fire(note, from); }
    void TriggerShowing(const StorerPtr& note, Sender from) { m_Showing.Fire(note, from); }
    void TriggerShowed(const StorerPtr& note, Sender from) { m_Showed.Fire(note, from); }
    /// Reaches nobody: changes travel as the note events of `ICommentMessager`.
    void TriggerUIDrawerDirty(ICommentDrawer&, bool) {}
    // Every listener receives the same pair of actions. The hub calls neither itself, so with no
    // listener the question stays unanswered.
    void TriggerUIAskSave(const engine::Action& ok, const engine::Action& cancel) {
        m_AskSave.Fire(ok, cancel);
    }

private:
    void Listen(engine::Listening how, ICommentUIMessagerListener& listener);

    engine::Event<const StorerPtr&, Sender> m_Showed, m_Showing, m_UIEdited, m_UIEditing;
    engine::Event<const engine::Action&, const engine::Action&> m_AskSave;
};

}  // namespace atlas
