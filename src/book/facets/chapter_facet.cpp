/*
 * Runs a chapter's script when the chooser reports a choice, and the book's first pre-execution
 * script on request. A choice first goes through EndChapter, which stops a start that is still
 * waiting, destroys the running action and undoes the pending actions; ShowChapter then makes a
 * new ChapterAction and plays it. The actions made here share m_pending, so what a script leaves
 * to be undone outlasts its action. Init has to come first, since it fetches the selector and the
 * chapter list that an index refers to.
 */
#include "book/facets/chapter_facet.h"

#include "book/capacity.h"
#include "book/facets/page_environment.h"
#include "book/host/scriptor_executor.h"
#include "book/library/sentence_readers.h"
#include "book/surface/page_shower.h"
#include "engine/core/text.h"
#include "script/functions/instruction_set_factory.h"

namespace atlas {

class BookShowFacetChapter::ChapterAction final : public ScriptorExecutor {
public:
    ChapterAction(const BookInfomation& book, std::shared_ptr<const IChapterScript> chapter,
                  PendingActions& pending)
        : ScriptorExecutor(book.Url(), book.Path(), chapter->File()),
          m_chapter(std::move(chapter)),
          m_pending(pending) {}

    void Play() { LogFailureOf(Exec()); }

private:
    std::shared_ptr<IShowSentence> ShowSentenceCreate() override {
        const auto shower =
            IShowSentenceBookPageCreater::Singleton::Instance()->ChapterSentenceShowerCreate();
        shower->SetPendingActions(m_pending);
        return shower;
    }
    // The script learns its chapter's bounds as text, through the values of the start and end
    // tokens.
    void SetLeapValues(const book_reader::IInstructionSetAdapter& cpu) override {
        AddLeapValue(cpu.StartToken(), engine::ToUtf16(std::to_string(m_chapter->Start())));
        AddLeapValue(cpu.EndToken(), engine::ToUtf16(std::to_string(m_chapter->End())));
    }

    std::shared_ptr<const IChapterScript> m_chapter;
    engine::Ref<PendingActions> m_pending;
};

void BookShowFacetChapter::Init(std::shared_ptr<BookInfomation> opened, PageShowerEnviorment& env) {
    book = std::move(opened);
    m_selector = env.CreateChapterSelector();
    m_chapters = book->GetChapters();
    std::vector<std::string> names;
    // A chapter without a name still gets an entry, so that entry i + 1 keeps standing for
    // m_chapters[i].
    for (const auto& chapter : m_chapters) names.push_back(chapter->Name().value_or(""));
    m_selector->SetChapters(names);
    m_selector->SetListener(*this);

    const engine::Ref<ICmdPathAttacher> path = ICmdPathAttacherFactory::Instance()->GetAttacher();
    m_opmaner.AddNeedRetrieveOpListener([path](const std::string&, RetrieveOp op) {
        return OfferAsReturnCommand(path, std::move(op));
    });
}

void BookShowFacetChapter::Prepare() {
    m_listeners.TriggerPrepare();
    m_listeners.TriggerEnabled();
}

void BookShowFacetChapter::Enable() {
    m_selector->Enable();
    m_listeners.TriggerEnabled();
}

void BookShowFacetChapter::Disable() {
    m_selector->Disable();
    m_listeners.TriggerDisabled();
}

void BookShowFacetChapter::Clear() {
    EndChapter();
    // Left on the path, its command would later take the other facet's off with it.
    m_opmaner.End();
    m_listeners.TriggerClear();
}

void BookShowFacetChapter::Destroy() {
    if (Object().Doomed()) return;
    if (m_selector) m_selector->Destroy();
    book.reset();
    // An exception from ending the actions is only logged, so that the return command, the object
    // and the listeners are still dealt with.
    try {
        EndChapter();
        if (m_pre_exe) m_pre_exe->Destroy();
    } catch (const std::exception& error) {
        engine::LogError("{}", error.what());
    }
    m_opmaner.End();
    engine::Destroy(Object());
    m_listeners.TriggerDestroy();
    m_listeners = {};
}

// The delayed start is stopped first, so that no chapter begins after the cleanup. m_action is
// emptied before Destroy runs on it, and the undoing waits until the script that registered it has
// been destroyed.
void BookShowFacetChapter::EndChapter() {
    m_next_chapter.Stop();
    if (const auto action = std::exchange(m_action, nullptr)) action->Destroy();
    m_pending.UndoAll();
}

// Choosing 2 and then 3 shows the cases: 2 starts at once and registers the return command; 3
// finds that command pending and starts a frame later without registering another; 0 ends the
// command.
void BookShowFacetChapter::OnChapterSelected(int index) {
    EndChapter();
    if (index == 0) {
        m_opmaner.End();
    } else if (m_opmaner.HasPending()) {
        m_next_chapter = engine::StartDetached(ShowNextFrame(this, index));
    } else {
        ShowChapter(index, true);
    }
}

engine::Routine BookShowFacetChapter::ShowNextFrame(engine::Ref<BookShowFacetChapter> self,
                                                    int index) {
    co_await engine::NextFrame{};
    // The facet may be gone by the next frame, hence the test.
    if (self) self->ShowChapter(index, false);
}

void BookShowFacetChapter::ShowChapter(int index, bool register_retrieve) {
    engine::LogError("OnChapterSelected {}", index - 1);
    // Index 1 reads m_chapters[0]. An index beyond the list makes at() throw before the listeners
    // hear of a chapter.
    const auto chapter = m_chapters.at(index - 1);
    m_listeners.TriggerShow();
    m_action = ActionFor(chapter);
    if (register_retrieve) {
        m_opmaner.ThrowRetrieveOp("ChapterSelected", {this, &BookShowFacetChapter::SelectNone});
    }
    m_action->Play();
}

// The action shares m_pending, so the next chapter choice undoes what this script registered
// there, while m_pre_exe itself is kept until the next PreExe or Destroy.
void BookShowFacetChapter::PreExe() {
    const ChapterScripts scripts = book->GetPreExeChapters();
    if (scripts.empty()) return;
    if (m_pre_exe) m_pre_exe->Destroy();
    m_pre_exe = ActionFor(scripts.front());
    m_pre_exe->Play();
}

std::shared_ptr<BookShowFacetChapter::ChapterAction> BookShowFacetChapter::ActionFor(
    std::shared_ptr<const IChapterScript> chapter) {
    // The factory is shared with the acupoint pages, which set a reader of their own, so the
    // chapter's reader is set anew for each action.
    book_reader::InstructionSetFactory::Instance().set(
        std::make_shared<SentenceReader>(kSubtitleLength, kPageColumns, book->Extracter()));
    return std::make_shared<ChapterAction>(*book, std::move(chapter), m_pending);
}

}  // namespace atlas
