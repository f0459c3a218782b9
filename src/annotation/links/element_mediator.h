#pragma once

#include <map>

#include "annotation/links/elements.h"
#include "engine/ui/canvas/canvas.h"

namespace atlas {

/// One link and its line. The line is made once both ends have a stub, and shows only while both
/// stubs are on the screen.
class CommentElementLink {
public:
    /// Its ends come by `TrySet`.
    explicit CommentElementLink(engine::Ref<engine::Canvas> on) : canvas(std::move(on)) {}

    /// Fills the first empty end.
    void TrySet(ICommentElement& a);
    void Show();
    void Hide();
    /// Follows the ends.
    void Refresh();
    engine::Ref<ICommentElement> GetPeer(int id) const;
    void Destroy() { Hide(); }

private:
    bool EndsHaveStubs() const;
    bool EndsValid() const;

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<ICommentElement> from, to;
    engine::Ref<engine::UiRect> line;
};

/// The ids and links of one open note. It lives on the note's canvas, where it moves the lines
/// every frame.
class CommentElementMediator : public engine::Component,
                               public IElementMediator,
                               public IElementLinker {
public:
    CommentElementMediator();
    ~CommentElementMediator() override;

    int AllocID() override { return ID++; }
    MediatorState Dump() const override;
    void Load(const MediatorState& state) override;
    IElementLinker& GetLinker() override { return *this; }
    IElementUIStubMediator& GetElementUIStubMediator(UIStubMediatorType type) override;
    engine::Ref<engine::SceneObject> GetUIStubParent(UIStubMediatorType type) override;

    void RefreshElementLink(const engine::Ref<ICommentElement>& element) override;
    void ClearElementLink(const ICommentElement& element) override;
    void DeleteElementLink(const ICommentElement& element) override;
    void Link(ICommentElement& a, ICommentElement& b) override;
    void Introduce(ICommentElement& a, int a_id) override;
    std::vector<engine::Ref<ICommentElement>> GetPeers(const ICommentElement& from) const override;
    bool HasPeers(const ICommentElement& from) const override { return !KeysOf(from.ID()).empty(); }

    void UpdateLinks();
    /// Ends at once, with its lines.
    void Destroy();

private:
    class SingleActiveStubMediator;

    void LateUpdate() override { UpdateLinks(); }
    /// The keys that pair the id with another.
    std::vector<std::int64_t> KeysOf(int id) const;

    std::map<std::int64_t, CommentElementLink> m_dict;
    int ID = 1;
    std::unique_ptr<SingleActiveStubMediator> m_strokes, m_comments;
};

}  // namespace atlas
