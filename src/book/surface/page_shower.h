#pragma once

#include <memory>
#include <vector>

#include "book/library/sentence_with_word_cut.h"
#include "book/surface/pending_actions.h"
#include "book/surface/shower_ui_factory.h"
#include "book/walk/key_points.h"
#include "shell/return/retrieve_op_maner.h"

namespace atlas {

class BookPanelText;

/// The page surface: it shows a page's text and buttons, scatters labels over the body, and walks
/// the camera through a page's or a chapter's acupoints. Always held by a shared_ptr. An absent
/// list of words counts as an empty one.
class PageShower final : public IShowSentence,
                         public engine::Tracked,
                         public std::enable_shared_from_this<PageShower> {
public:
    /// Destroys the surface together with its object.
    class PageShowerAttacher : public engine::Component {
    public:
        std::shared_ptr<PageShower> This;

    private:
        void OnDestroy() override;
    };

    /// A chapter's surface has no text.
    PageShower(engine::Ref<BookPanelText> text, std::shared_ptr<IShowerUIFactory> factory);

    /// Where it enters its actions. Surfaces that share one never walk at the same time.
    void SetPendingActions(engine::Ref<PendingActions> pending) { m_pending = std::move(pending); }

    RetrieveOpManer& GetRetrieveOpManer() override { return m_retrieve_ops; }
    void SetKey(std::optional<std::u16string> word) override { key = std::move(word); }
    void ShowSentence(const std::optional<std::u16string>& text) override;
    void ShowSentence(const std::optional<std::u16string>& text, WordCutList words) override;
    void AddButton(const std::u16string& name, OnClick onclick) override;
    void Scatter(const std::optional<std::u16string>& function, WordCutList words) override;
    void TransferXuewei(WordCutList words) override;
    void TransferXuewei(WordCutList words, const std::u16string& chapter,
                        const std::u16string& splitter) override;
    engine::Ref<IBookPageUIRoot> Root() const override { return m_root; }
    /// Destroys the root too, which all the pages of an acupoint share. Harmless twice.
    void Destroy() override;

    /// A nesting pair.
    void Hide();
    void Show();
    void Concentrate() { Show(); }

    /// The words that name a point of the body, each still at its place in the text.
    SceneObjectWords GetXueWeiWords(const WordCutList& words) const;

    /// Cuts at every character of `splitter`, but leaves the last sentence its final character. A
    /// word goes to the first sentence that it does not run beyond.
    static std::vector<SentenceWithWordCut> CutChapter(const std::u16string& chapter,
                                                       const SceneObjectWords& words,
                                                       const std::u16string& splitter);
    /// A stop for each acupoint of the sentences, and each sentence's range among them.
    static std::vector<KeyPointPtr> BuildKeyPoints(
        const std::vector<SentenceWithWordCut>& sentences, std::vector<StopRange>& table);

private:
    class InstructionMediator;
    class InstructionMediatorScatter;

    /// An action that shows the page again, destroys the mediator and restores the body.
    template <class Mediator>
    std::shared_ptr<SceneAction> Enter(SceneAction::Kind kind, std::shared_ptr<Mediator> mediator,
                                       bool hide);

    std::shared_ptr<IShowerUIFactory> m_shower_factory;
    engine::Ref<IBookPageUIRoot> m_root;
    engine::Ref<BookPanelText> m_text;
    engine::Ref<BodyManager1> m_body;
    std::optional<std::u16string> key;
    RetrieveOpManer m_retrieve_ops;
    engine::Ref<PendingActions> m_pending;
    engine::Event<> m_destroy_funcs;
    int hide_time = 0;
};

}  // namespace atlas
