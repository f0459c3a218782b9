/*
 * Turns a page's words into coloured text, scattered labels or camera walks, each of which can be
 * undone. A request first resolves its words to objects of the body, then builds a mediator that
 * couples the pieces of UI, and hands it to Enter. Enter wraps the teardown in a SceneAction,
 * which is shared by the pending list and either a return command or the surface's own
 * destruction. Whichever of them comes first does the undoing. For a chapter, CutChapter and
 * BuildKeyPoints prepare the sentences and the stops beforehand.
 */
#include "book/surface/page_shower.h"

#include "body/body_manager.h"
#include "book/surface/chapter_mediator.h"
#include "book/surface/transparency_hold.h"
#include "book/text/book_panel_text.h"
#include "engine/core/text.h"
#include "engine/ui/theme.h"

namespace atlas {
namespace {

// The empty list is static because a reference to it is returned. Otherwise the result refers into
// the caller's list, which has to outlive its use.
const WordCuts& OrEmpty(const WordCutList& words) {
    static const WordCuts kNone;
    return words ? *words : kNone;
}

std::unique_ptr<XueWeiTransfer> CameraWalk(std::vector<KeyPointPtr> stops,
                                           IShowerUIFactory& factory) {
    return std::make_unique<XueWeiTransfer>(std::move(stops), *engine::SceneObject::Find("Pivot"),
                                            "Qi", factory);
}

}  // namespace

/// Couples a strip of shortcuts with the labels of the same points.
class PageShower::InstructionMediatorScatter : public XueweisShortCut::IListener,
                                               public engine::Tracked {
public:
    InstructionMediatorScatter(const std::shared_ptr<IShowerUIFactory>& factory,
                               const SceneObjectWords& words,
                               const std::optional<std::u16string>& function)
        : m_texts(factory), m_shortcut(*factory, words) {
        m_texts.Scatter(words, function);
        m_shortcut.AddListener(*this);
    }

    void OnShortCut(const engine::Ref<engine::SceneObject>& xuewei) override {
        m_texts.Pop(*xuewei);
    }
    virtual void Destroy() {
        m_texts.Destroy();
        m_shortcut.Destroy();
    }

protected:
    TextScatterBody m_texts;
    XueweisShortCut m_shortcut;
};

/// The same with a walk, which pops each label as it passes and which a shortcut stops.
class PageShower::InstructionMediator final : public InstructionMediatorScatter,
                                              public XueWeiTransfer::IListener {
public:
    using InstructionMediatorScatter::InstructionMediatorScatter;

    void SetXueWeiTransfer(std::unique_ptr<XueWeiTransfer> transfer) {
        m_transfer = std::move(transfer);
        m_transfer->AddListener(*this);
        m_transfer->Start();
    }

    void OnEncounterKeyPoint(const IKeyPoint& t) override {
        if (const auto* stop = dynamic_cast<const TransformKeyPoint*>(&t)) {
            m_texts.Pop(*stop->Transform());
        }
    }
    // Replaces the base class's reaction: here a shortcut pops no label.
    void OnShortCut(const engine::Ref<engine::SceneObject>&) override { m_transfer->Stop(); }
    void Destroy() override {
        // The walk ends before the labels go, since its reports are what pops them.
        m_transfer->Destroy();
        InstructionMediatorScatter::Destroy();
    }

private:
    std::unique_ptr<XueWeiTransfer> m_transfer;
};

void PageShower::PageShowerAttacher::OnDestroy() {
    if (This) This->Destroy();
}

PageShower::PageShower(engine::Ref<BookPanelText> text, std::shared_ptr<IShowerUIFactory> factory)
    : m_shower_factory(std::move(factory)),
      m_root(m_shower_factory->UIRoot()),
      m_text(std::move(text)),
      m_body(BodyManager1::Instance()) {
    // The root can go before the surface does, for instance through its return command. With
    // m_root empty, Hide and Show go on counting but touch nothing.
    if (m_root) m_root->AddListener({this, [this] { m_root = nullptr; }});
}

void PageShower::ShowSentence(const std::optional<std::u16string>& text) {
    m_text->SetText(text.value_or(u""));
}

void PageShower::ShowSentence(const std::optional<std::u16string>& text, WordCutList words) {
    std::vector<BookPanelText::TextColor> runs;
    int position = 0;
    // Offsets are relative to the end of the word before, and position is that end. A first word
    // with offset 2, length 3 and END_TO_PREV 5 is coloured from 2, and a next one with offset 4
    // starts at 9. While no key is set, no word equals it and nothing is coloured.
    for (const auto& word : OrEmpty(words)) {
        if (word->WORD() == key) {
            runs.push_back({position + word->OFF_TO_PREV(), word->LEN(), engine::theme::kAccent});
        }
        position += word->END_TO_PREV();
    }
    m_text->SetColor(runs);
    ShowSentence(text);
}

void PageShower::AddButton(const std::u16string& name, OnClick onclick) {
    engine::Button& button = m_shower_factory->CreateCommandButton();
    button.clicked.Add(std::move(onclick));
    button.Object().Child(0).GetComponentInChildren<engine::Text>()->SetText(name);
    button.Object().SetName(engine::ToUtf8(name));
    button.Object().SetActive(true);
}

void PageShower::Hide() {
    // Only the outermost call acts: after Hide, Hide, Show the count is 1 and the root stays
    // hidden until one more Show.
    if (hide_time++ == 0 && m_root) m_root->Hide();
}

void PageShower::Show() {
    // A surplus Show leaves the count at zero; a negative one would make the next Hide do nothing.
    if (hide_time > 0 && --hide_time == 0 && m_root) m_root->Show();
}

void PageShower::Destroy() {
    // The calls below may release the last other owner, so this keeps the surface alive to the end
    // of the function.
    const auto held = shared_from_this();
    // Emptied before the root is destroyed, so a nested or repeated call finds none, and the undo
    // actions below that call Show only change the count.
    if (const auto root = std::exchange(m_root, nullptr)) engine::Destroy(root->RootObj());
    m_retrieve_ops.End();
    m_shower_factory->Destroy();
    std::exchange(m_destroy_funcs, {}).Fire();
}

template <class Mediator>
std::shared_ptr<SceneAction> PageShower::Enter(SceneAction::Kind kind,
                                               std::shared_ptr<Mediator> mediator, bool hide) {
    const auto transparency = std::make_shared<TransparencyHold>(m_body);
    if (hide) Hide();
    // The closure shares ownership of the mediator and the hold, which therefore live at least
    // until the undo. It does not own the surface, hence the test of self: the rest is torn down
    // even when the page has gone.
    auto action = std::make_shared<SceneAction>(kind, [=, self = engine::Ref(this)] {
        if (hide && self) self->Show();
        mediator->Destroy();
        transparency->Release();
    });
    if (m_pending) m_pending->Add(shared_from_this(), action);
    return action;
}

void PageShower::Scatter(const std::optional<std::u16string>& function, WordCutList words) {
    const auto mediator = std::make_shared<InstructionMediatorScatter>(
        m_shower_factory, GetXueWeiWords(words), function);
    engine::LogTrace("{}", engine::ToUtf8(function.value_or(u"")));
    const auto action = Enter(SceneAction::Kind::Scatter, mediator, true);
    // The command and the pending list share one action, and its undo runs once, so it does not
    // matter which of them gets there first.
    m_retrieve_ops.ThrowRetrieveOp("Scatter", {action, &SceneAction::Undo});
}

void PageShower::TransferXuewei(WordCutList words) {
    // The earlier walk is taken back before this one creates any UI or hides the page.
    if (m_pending) m_pending->UndoWalk();
    const SceneObjectWords points = GetXueWeiWords(words);
    std::vector<KeyPointPtr> stops;
    for (int i = 0; i < std::ssize(OrEmpty(words)); ++i) {
        const WordCut& word = *(*words)[i];
        if (word.ATTR() != WordCut::XUE_WEI) continue;
        if (const auto object = m_body->FindXueWeiChinese(engine::ToUtf8(word.WORD()))) {
            // The stop keeps its word's place in the whole list, not among the stops: with
            // acupoints at 1 and 3 and plain words between, the indexes are 1 and 3.
            stops.push_back(std::make_shared<TransformKeyPoint>(object, i));
        } else {
            engine::LogError("can't find xuewei {}", engine::ToUtf8(word.WORD()));
        }
    }

    auto walk = CameraWalk(std::move(stops), *m_shower_factory);
    const auto mediator =
        std::make_shared<InstructionMediator>(m_shower_factory, points, std::nullopt);
    mediator->SetXueWeiTransfer(std::move(walk));
    const auto action = Enter(SceneAction::Kind::Walk, mediator, true);
    m_retrieve_ops.ThrowRetrieveOp("TransferXuewei", {action, &SceneAction::Undo});
}

void PageShower::TransferXuewei(WordCutList words, const std::u16string& chapter,
                                const std::u16string& splitter) {
    const SceneObjectWords points = GetXueWeiWords(words);
    std::vector<SentenceWithWordCut> sentences = CutChapter(chapter, points, splitter);
    // Tested before the running walk is undone, so a chapter that yields no sentence leaves
    // everything as it was.
    if (sentences.empty()) return;
    if (m_pending) m_pending->UndoWalk();

    engine::Ref<SubTitleSentenceView> cell;
    SubtitleScroller& scroller = *m_shower_factory->CreateSubtitleScroller(cell);
    std::vector<StopRange> table;
    // Has to read the sentences before they are moved into the subtitles below. It also fills the
    // table that the mediator takes over.
    auto walk = CameraWalk(BuildKeyPoints(sentences, table), *m_shower_factory);
    const auto mediator = std::make_shared<InstructionMediatorChapter>();
    mediator->SetXueWeiTransfer(std::move(walk), std::move(table));
    mediator->SetShorCut(std::make_unique<XueweisShortCut>(*m_shower_factory, points));
    mediator->SetSubtitles(std::make_unique<Subtitles>(std::move(sentences), scroller, cell));

    // A chapter's root is the subtitle list itself, which has to stay.
    const bool hide = m_root && &m_root->RootObj() != &scroller.Object();
    const auto action = Enter(SceneAction::Kind::ChapterWalk, mediator, hide);
    // A chapter walk offers no return command, so the surface's destruction has to end it. If the
    // pending list has undone it already, this call does nothing.
    m_destroy_funcs.Add([action] {
        engine::LogError("exec m_destroy_funcs");
        action->Undo();
    });
}

SceneObjectWords PageShower::GetXueWeiWords(const WordCutList& words) const {
    SceneObjectWords kept;
    int carry = 0;
    for (const auto& word : OrEmpty(words)) {
        const bool acupoint = word->ATTR() == WordCut::XUE_WEI;
        const std::string name = engine::ToUtf8(word->WORD());
        const auto object = acupoint && m_body ? m_body->FindXueWeiChinese(name) : nullptr;
        if (!object) {
            if (acupoint) engine::LogError("skip {}", name);
            // A dropped word's stretch goes to the next kept one: if it ended 5 past its
            // predecessor and the next has offset 2, that becomes 7. Several dropped in a row add
            // up.
            carry += word->END_TO_PREV();
            continue;
        }
        kept.push_back(std::make_shared<SceneObjectWord>(*word, m_body, m_root));
        kept.back()->SetObj(object);
        kept.back()->SetOFF_TO_PREV(word->OFF_TO_PREV() + std::exchange(carry, 0));
    }
    return kept;
}

std::vector<SentenceWithWordCut> PageShower::CutChapter(const std::u16string& chapter,
                                                        const SceneObjectWords& words,
                                                        const std::u16string& splitter) {
    std::vector<SentenceWithWordCut> sentences;
    // Also true of an empty chapter. Without this test, one made of splitters alone would still
    // give a sentence, because the last character counts as content.
    if (chapter.find_first_not_of(splitter) == chapter.npos) return sentences;
    const int length = static_cast<int>(chapter.size());
    auto word = words.begin();
    for (int i = 0, start = 0, consumed = 0; i < length; ++i) {
        const bool last = i == length - 1;
        if (!last && splitter.find(chapter[i]) == splitter.npos) continue;
        // The end is exclusive. With a full stop as splitter, "ab.cd." is cut at 2 into "ab", and
        // the last character sets the end to 6, which gives "cd.".
        const int end = last ? length : i;
        // Fails between two adjacent splitters, which would otherwise give an empty sentence.
        if (start < end) {
            // The second argument is the distance from the end of the last word given away to the
            // sentence's start: if that word ended at 2 and the sentence starts at 4, it is 2.
            auto& sentence =
                sentences.emplace_back(chapter.substr(start, end - start), start - consumed);
            // A word that ends beyond the cut stays for a later sentence: one ending at 5 is not
            // given to a sentence that ends at 3. The words have to be in text order, as the loop
            // never goes back.
            for (; word != words.end() && consumed + (*word)->END_TO_PREV() <= end; ++word) {
                (*word)->GiveTo(sentence);
                consumed += (*word)->END_TO_PREV();
            }
        }
        start = end + 1;
    }
    return sentences;
}

std::vector<KeyPointPtr> PageShower::BuildKeyPoints(
    const std::vector<SentenceWithWordCut>& sentences, std::vector<StopRange>& table) {
    std::vector<KeyPointPtr> stops;
    const auto count = [&] { return static_cast<int>(stops.size()); };
    table.clear();
    for (int k = 0; k < std::ssize(sentences); ++k) {
        // Ranges are half-open, and a sentence without acupoints still gets one, so that the table
        // can be indexed by sentence. Counts of 2, 0 and 1 give {0, 2}, {2, 2} and {2, 3}.
        const int first = count();
        for (const engine::Ref<engine::SceneObject>& object : sentences[k].Objects()) {
            if (object) {
                // The count before the push is the new stop's own index. An empty object takes no
                // number, so indexes and ranges stay in line.
                stops.push_back(std::make_shared<GameObjInSentence>(object, count(), k));
            } else {
                engine::LogError("{}error objects", engine::ToUtf8(sentences[k].Sentence()));
            }
        }
        table.push_back({first, count()});
    }
    return stops;
}

}  // namespace atlas
