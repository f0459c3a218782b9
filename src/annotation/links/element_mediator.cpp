/*
 * Draws lines between linked elements and carries the activation of their stubs across the links.
 * A link is stored under a key made of two element ids and may exist before its ends do; `Link`
 * and `Introduce` supply them and try to draw the line. `UpdateLinks` then keeps drawn lines on
 * their stubs, while `RefreshElementLink` and `ClearElementLink` show or drop those of one
 * element. Strokes have a mediator of their own that tracks the active stub, and comments another.
 */
#include "annotation/links/element_mediator.h"

#include "annotation/canvas/comment_canvas.h"
#include "annotation/hub/comment_factory.h"

namespace atlas {

// Ends are filled in order of arrival, so `from` need not be the element in the key's upper half.
// Once both are set, further elements are ignored.
void CommentElementLink::TrySet(ICommentElement& a) {
    if (from && to) return;
    (from ? to : from) = a;
    Show();
}

bool CommentElementLink::EndsHaveStubs() const {
    return from && from->GetUIStub() && to && to->GetUIStub();
}

bool CommentElementLink::EndsValid() const {
    const auto valid = [](const engine::Ref<ICommentElement>& end) {
        return end && end->GetUIStub() && end->GetUIStub()->IsPointValid();
    };
    return valid(from) && valid(to);
}

void CommentElementLink::Show() {
    // A stub that is off the screen now may come back without a word: the refresh shows it then.
    if (line || !EndsHaveStubs()) return;
    engine::SceneObject& object = engine::Instantiate(*Hub().GetLineTemplate(), canvas->Object());
    object.SetSiblingIndex(0);
    line = engine::UiRect::Of(object);
    Refresh();
}

// Only the line goes; the ends stay, so a later `Show` can draw it again.
void CommentElementLink::Hide() {
    if (line) engine::Destroy(line->Object());
    line = nullptr;
}

void CommentElementLink::Refresh() {
    if (!line) return;
    const bool valid = EndsValid();
    line->Object().SetActive(valid);
    if (!valid) return;
    const engine::Vec2 start = from->GetUIStub()->Point(), end = to->GetUIStub()->Point();
    // Distance is measured on the screen but the width is set in canvas units. With a scale factor
    // of 2, points (100, 100) and (400, 500) are 500 apart and give a width of 250, at an angle of
    // about 53 degrees.
    const float length = engine::Distance(start, end) / canvas->ScaleFactor();
    // A scale factor of zero ends up here as infinity or NaN, and the line keeps its former place
    // and size.
    if (!std::isfinite(length)) return;
    const engine::Vec2 span = end - start;
    line->Object().SetPosition(canvas->ScreenToWorld(start));
    line->Object().SetLocalRotation(engine::Euler(0, 0, glm::degrees(std::atan2(span.y, span.x))));
    line->SetSize(engine::Axis::Horizontal, std::max(1.0f, length));
}

// The result is null while the other end has not been introduced. An id that matches neither end
// gives `from`, so pass only ids that belong to the link.
engine::Ref<ICommentElement> CommentElementLink::GetPeer(int id) const {
    return from && from->ID() == id ? to : from;
}

class CommentElementMediator::SingleActiveStubMediator : public engine::Tracked,
                                                         public IElementUIStubMediator {
public:
    explicit SingleActiveStubMediator(CommentElementMediator& owner) : This(owner) {}

    void ActiveStub(IElementUIStub& stub, bool active, bool bnotify_peer) override {
        const bool is_current = m_current.Get() == &stub;
        if (active && is_current) return;
        // The former stub is switched off completely first, which also clears `m_current`, so
        // listeners hear of the old one going before the new one comes.
        if (active && m_current) ActiveStub(*m_current, false, bnotify_peer);

        stub.MediatorActivate(active);
        // The order depends on the case: when the current stub goes, its peers go before its own
        // event fires; when a new one comes, its event fires before the peers follow.
        if (is_current && bnotify_peer) ActivePeers(stub, active);
        (active ? m_active : m_inactive).Fire(stub);
        if (!is_current && bnotify_peer) ActivePeers(stub, active);
        if (active || is_current) m_current = active ? &stub : nullptr;
    }

    void AddListener(Listener& listener) override { Listen(engine::Listening::Add, listener); }
    void RemoveListener(Listener& listener) override {
        Listen(engine::Listening::Remove, listener);
    }

private:
    void Listen(engine::Listening how, Listener& listener) {
        engine::ForEachEvent(how, &listener, m_active, &Listener::OnUIStubActive, m_inactive,
                             &Listener::OnUIStubInactive);
    }

    void ActivePeers(IElementUIStub& stub, bool active) {
        const auto element = stub.GetElement();
        if (!element) return;
        for (const auto& peer : This.GetPeers(*element)) {
            const auto other = peer ? peer->GetUIStub() : nullptr;
            // Peers are told not to notify theirs, so activation travels one link and cannot
            // circle between two linked elements.
            if (other && other->GetMediator())
                other->GetMediator()->ActiveStub(*other, active, false);
        }
    }

    CommentElementMediator& This;
    engine::Ref<IElementUIStub> m_current;
    engine::Event<IElementUIStub&> m_active, m_inactive;
};

CommentElementMediator::CommentElementMediator()
    : m_strokes(std::make_unique<SingleActiveStubMediator>(*this)),
      m_comments(std::make_unique<SingleActiveStubMediator>(*this)) {}

CommentElementMediator::~CommentElementMediator() = default;

// Only ids and keys are saved. The ends are live objects and have to be introduced again after
// `Load`.
MediatorState CommentElementMediator::Dump() const {
    MediatorState state{ID};
    for (const auto& [key, link] : m_dict) state.links.push_back(key);
    return state;
}

void CommentElementMediator::Load(const MediatorState& state) {
    ID = state.ID;
    // Adds to the links already present: an existing key keeps its link and its ends.
    for (const std::int64_t key : state.links)
        m_dict.try_emplace(key, GetComponent<engine::Canvas>());
}

IElementUIStubMediator& CommentElementMediator::GetElementUIStubMediator(UIStubMediatorType type) {
    return type == UIStubMediatorType::Stroke ? *m_strokes : *m_comments;
}

engine::Ref<engine::SceneObject> CommentElementMediator::GetUIStubParent(UIStubMediatorType type) {
    if (type == UIStubMediatorType::Stroke) return Hub().GetCommentCanvas().StrokeParents();
    if (type == UIStubMediatorType::Comment) return Hub().GetCommentCanvas().Object();
    return nullptr;
}

std::vector<std::int64_t> CommentElementMediator::KeysOf(int id) const {
    std::vector<std::int64_t> keys;
    for (const auto& [key, link] : m_dict) {
        // Each half of the key holds one id: 12884901895 is 3 * 2^32 + 7, so it is found for 3 and
        // for 7. A negative other half rules the key out.
        const int high = static_cast<int>(key >> 32), low = static_cast<int>(key);
        if ((low == id && high >= 0) || (high == id && low >= 0)) keys.push_back(key);
    }
    return keys;
}

void CommentElementMediator::RefreshElementLink(const engine::Ref<ICommentElement>& element) {
    if (!element) return;
    const auto stub = element->GetUIStub();
    // An element whose stub is missing or has no valid point loses its lines but keeps its links.
    if (!stub || !stub->IsPointValid()) return ClearElementLink(*element);
    for (const std::int64_t key : KeysOf(element->ID())) m_dict.at(key).Show();
}

void CommentElementMediator::ClearElementLink(const ICommentElement& element) {
    for (const std::int64_t key : KeysOf(element.ID())) m_dict.at(key).Hide();
}

void CommentElementMediator::DeleteElementLink(const ICommentElement& element) {
    // `KeysOf` returned a separate list, so entries can be taken out of the map during the walk.
    for (const std::int64_t key : KeysOf(element.ID())) m_dict.extract(key).mapped().Destroy();
}

void CommentElementMediator::Link(ICommentElement& a, ICommentElement& b) {
    // A link counts in both directions: with 3 to 7 present, 7 to 3 adds nothing. A loaded link is
    // likewise left alone here and gets its ends from `Introduce`.
    if (m_dict.contains(LinkKey(b.ID(), a.ID()))) return;
    const auto [at, added] =
        m_dict.try_emplace(LinkKey(a.ID(), b.ID()), GetComponent<engine::Canvas>());
    if (!added) return;
    at->second.TrySet(a);
    at->second.TrySet(b);
}

void CommentElementMediator::Introduce(ICommentElement& a, int a_id) {
    for (const std::int64_t key : KeysOf(a_id)) m_dict.at(key).TrySet(a);
}

// Holds a null entry for each peer not yet introduced, so callers must test every one.
std::vector<engine::Ref<ICommentElement>> CommentElementMediator::GetPeers(
    const ICommentElement& from) const {
    std::vector<engine::Ref<ICommentElement>> peers;
    for (const std::int64_t key : KeysOf(from.ID())) {
        peers.push_back(m_dict.at(key).GetPeer(from.ID()));
    }
    return peers;
}

void CommentElementMediator::UpdateLinks() {
    for (auto& [key, link] : m_dict) link.Refresh();
}

// The lines are removed while the links still know them. The component destroys itself last, and
// nothing may touch its members afterwards.
void CommentElementMediator::Destroy() {
    for (auto& [key, link] : m_dict) link.Destroy();
    m_dict.clear();
    engine::DestroyNow(engine::Ref<engine::Component>(this));
}

}  // namespace atlas
