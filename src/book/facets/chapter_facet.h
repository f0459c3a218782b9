#pragma once

#include <memory>

#include "book/facets/book_show_facet.h"
#include "book/facets/chapter_list.h"
#include "book/library/book_infomation.h"
#include "book/surface/pending_actions.h"
#include "shell/return/retrieve_op_maner.h"

namespace atlas {

class PageShowerEnviorment;

/// Runs the script of the chapter that the user chooses. However many are chosen in turn, there is
/// one return command, which chooses none.
class BookShowFacetChapter : public engine::Component,
                             public IBookShowFacet,
                             public IChapterSelector::Listener {
public:
    /// The book has to be open.
    void Init(std::shared_ptr<BookInfomation> opened, PageShowerEnviorment& env);

    void Prepare() override;
    void Destroy() override;
    /// Also chooses no chapter.
    void Clear() override;
    void Disable() override;
    void Enable() override;
    bool IsEnabled() const override { return true; }
    bool IsShowing() const override { return false; }
    void AddListener(IBookShowFacet::Listener& l) override { m_listeners.AddListener(l); }

    /// A chapter that takes another's place begins a frame later.
    void OnChapterSelected(int index) override;
    void SelectNone() { m_selector->SelectNone(); }
    /// Runs the first of the book's pre-execution scripts, if it has any.
    void PreExe();

private:
    class ChapterAction;

    static engine::Routine ShowNextFrame(engine::Ref<BookShowFacetChapter> self, int index);
    void ShowChapter(int index, bool register_retrieve);
    std::shared_ptr<ChapterAction> ActionFor(std::shared_ptr<const IChapterScript> chapter);
    void EndChapter();

    std::shared_ptr<BookInfomation> book;
    IBookShowFacet::Listeners m_listeners;
    std::shared_ptr<IChapterSelector> m_selector;
    ChapterScripts m_chapters;
    std::shared_ptr<ChapterAction> m_action, m_pre_exe;
    engine::RoutineHandle m_next_chapter;
    PendingActions m_pending;
    RetrieveOpManer m_opmaner;
};

}  // namespace atlas
