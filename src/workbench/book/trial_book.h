#pragma once

#include <chrono>
#include <map>
#include <memory>

#include "book/facets/chapter_facet.h"
#include "book/facets/page_environment.h"
#include "book/subtitles/subtitle_scroller.h"
#include "book/surface/page_shower.h"

namespace atlas::workbench {

/// A subtitle list of its own that plays a fixed passage once: it cuts the passage into sentences,
/// and brings them to the centre in turn, two seconds apart.
class ScrollerController1 : public engine::Component, public engine::ListSource {
public:
    /// Of one row, in the list's own units.
    static constexpr float kRowHeight = 12;
    /// The passage, from the shipped book.
    static const std::u16string_view kPassage;

    /// Where the list goes, the list's template and its cell's.
    engine::Ref<engine::SceneObject> parent, list_template;
    engine::Ref<SubTitleSentenceView> cell_template;

    engine::Ref<SubtitleScroller> myScroller;
    int m_start_blank = 0;
    /// Between two sentences, in real time.
    std::chrono::milliseconds pause{2000};
    /// Every cell that has been handed out, by its row.
    std::map<int, engine::Ref<SubTitleSentenceView>> m_views;

    /// Blank rows, the sentences, then blank rows again.
    const std::vector<ScrollerData>& Rows() const { return _data; }
    /// The row that came to the centre last; -1 before any did.
    int Centred() const { return m_centred; }
    /// How many sentences the passage was cut into; 0 before the rows are made.
    int Sentences() const { return m_sentences; }
    /// Whether the last sentence has been sent to the centre.
    bool Played() const { return m_played; }

    int GetNumberOfCells(engine::ScrollList&) override { return static_cast<int>(_data.size()); }
    float GetCellViewSize(engine::ScrollList&, int) override { return kRowHeight; }
    engine::Ref<engine::ListCell> GetCellView(engine::ScrollList& list, int index) override;

private:
    void Start() override;
    engine::Routine Play();
    void FillRows();

    std::vector<ScrollerData> _data;
    int m_centred = -1;
    int m_sentences = 0;
    bool m_played = false;
};

/// Opens a copy of the shipped book by itself and gives it to a chapter facet, which then lists the
/// chapters and runs the one that is chosen.
class TestBookShowFacetChapter : public engine::Component {
public:
    std::shared_ptr<BookInfomation> infomation;
    engine::Ref<BookShowFacetChapter> facet;
    engine::Ref<PageShowerEnviorment> env;

    /// Copies the book's files from the package into "trial" in the data folder, and gives that.
    static engine::Path CopyOfBook(const std::string& url);

private:
    void Start() override;
    static engine::Routine Open(engine::Ref<TestBookShowFacetChapter> self);
};

/// Asks the page environment for a page surface on a text with no page root, and gives it four
/// command buttons that do nothing.
class TestAddbutton : public engine::Component {
public:
    engine::Ref<PageShowerEnviorment> showerEnviorment;
    engine::Ref<BookPanelText> panel;
    std::shared_ptr<PageShower> shower;

private:
    void Start() override;
};

}  // namespace atlas::workbench
