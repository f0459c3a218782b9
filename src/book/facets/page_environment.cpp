/*
 * Builds the book screen's two facets, and the page showers that scripts write to. A shower is
 * given a UI factory, which clones the environment's templates when a control is asked for.
 * SentenceShowerUIFactory serves an acupoint page, and ChapterUIFactory adapts it to a chapter by
 * making a subtitle list the root. CreateShowPages has to set chapterList before it calls Init on
 * the chapter facet, because Init comes back to CreateChapterSelector, which wraps whatever
 * chapterList holds by then.
 */
#include "book/facets/page_environment.h"

#include "book/facets/chapter_facet.h"
#include "book/facets/xuewei_facet.h"
#include "book/facets/xuewei_mediator.h"
#include "book/paging/scroll_buttons.h"
#include "book/subtitles/subtitle_scroller.h"
#include "book/surface/page_shower.h"
#include "engine/ui/canvas/ui_rect.h"
#include "engine/ui/theme.h"

namespace atlas {
namespace {

// Passes the calls on to the chooser, except Destroy. The chooser sits on the same object as the
// chapter facet, which destroys that object at a later point of its own Destroy, after it has
// ended its chapter and logged any failure.
class AvoidDestroy final : public IChapterSelector {
public:
    explicit AvoidDestroy(engine::Ref<ChapterList> to) : m_to(std::move(to)) {}

    void SetChapters(const std::vector<std::string>& names) override { m_to->SetChapters(names); }
    void SetListener(Listener& listener) override { m_to->SetListener(listener); }
    void Disable() override { m_to->Disable(); }
    void Enable() override { m_to->Enable(); }
    void Destroy() override {}
    void SelectNone() override { m_to->SelectNone(); }

private:
    engine::Ref<ChapterList> m_to;
};

/// Ends `panel` a gap short of `chooser` when both hang from the same corner, so that the walk
/// control stays clear of the chapter chooser in their row, however wide the top bar makes that.
void GiveWayTo(engine::UiRect& panel, const engine::UiRect& chooser) {
    // Offsets are measured from the anchors, so the two can be compared only where the anchors are
    // equal. Otherwise the panel keeps its size.
    if (panel.AnchorMin() != chooser.AnchorMin() || panel.AnchorMax() != chooser.AnchorMax())
        return;
    // If the chooser's left edge is at -300 and the gap were 8, the panel may reach -308. One that
    // ends at -10 is cut back to -308 with its left edge in place, so it gets narrower and does
    // not move; one that ends at -400 is left alone.
    const float end = chooser.OffsetMin().x - engine::theme::kGap;
    if (panel.OffsetMax().x > end) panel.SetOffsets(panel.OffsetMin(), {end, panel.OffsetMax().y});
}

/// For an acupoint page, whose command buttons stand on `page_panel`.
class SentenceShowerUIFactory : public IShowerUIFactory {
public:
    SentenceShowerUIFactory(PageShowerEnviorment& env, engine::Ref<IBookPageUIRoot> root,
                            engine::Ref<engine::SceneObject> page_panel)
        : m_root_obj(std::move(root)),
          This(env),
          m_page_panel(std::move(page_panel)),
          m_empty(env.WorldCanvs->FindChild("empty")) {}

    engine::Ref<IBookPageUIRoot> UIRoot() const override { return m_root_obj; }
    engine::Ref<engine::SceneObject> WorldTextParent() const override { return m_empty; }
    engine::SceneObject& CreateWorldText() override {
        return engine::Instantiate(*This->TextTemplate, *m_empty);
    }

    engine::SceneObject& CreateWalkControl() override {
        engine::SceneObject& panel = engine::Instantiate(*This->WalkControlPanel, This->canvas);
        GiveWayTo(engine::UiRect::Of(panel), engine::UiRect::Of(*This->CanavsController));
        panel.SetActive(true);
        return panel;
    }

    engine::Button& CreateCommandButton() override {
        constexpr float kXPadding = 10, kYPadding = 0, kXSpace = 2;
        // Without a page panel, as in a chapter, the button goes under the subtitles' parent.
        engine::SceneObject& button = engine::Instantiate(
            *This->ButtonTemplate, m_page_panel ? m_page_panel : This->BottomSubtitle);
        engine::UiRect& rect = engine::UiRect::Of(button);
        rect.SetAnchor({1, 1});
        rect.SetPivot({1, 1});
        // Buttons run leftwards from the top right corner, placed by the number already made. With
        // a width of 100 the first is at x = -10, the second at -112 and the third at -214. The
        // new button is therefore added to the list only after it has been placed.
        const float taken = (rect.Width() + kXSpace) * m_buttons_list.size();
        rect.SetAnchoredPosition({-(kXPadding + taken), -kYPadding});
        m_buttons_list.emplace_back(button);
        return *button.GetComponent<engine::Button>();
    }

    ButtonDocker CreateXueWeiButtonDocker() override {
        return {This->ButtonTemplateDock, This->ButtonShortCutTemplate, ControlDocker::DOWN_UP};
    }

    std::shared_ptr<IButtonsHandler> CreateMultiButtons(std::vector<ButtonData> buttons) override {
        constexpr std::size_t kMostDocked = 5;
        // Five buttons still make a fixed strip; the sixth turns it into a scrolling one.
        if (buttons.size() <= kMostDocked) {
            return std::make_shared<Buttons>(buttons, This->ButtonTemplateDock,
                                             This->ButtonShortCutTemplate, ControlDocker::DOWN_UP);
        }
        return std::make_shared<ScrollButtons>(
            std::move(buttons), This->ButtonTemplateDock, *This->ButtonScrollerTemplate,
            *This->ButtonShortCutInScrollerTemplate->GetComponent<ButtonCellView>());
    }

    engine::Ref<SubtitleScroller> CreateSubtitleScroller(
        engine::Ref<SubTitleSentenceView>& cell) override {
        // The cell is the view on the shared sentenceView object, not a copy. The list comes from
        // the virtual SubtitleList: a new one for each call on an acupoint page, and the same one
        // each time in a chapter.
        cell = This->sentenceView->GetComponent<SubTitleSentenceView>();
        return SubtitleList();
    }

    engine::SceneObject& CreateSubtitle() override { throw std::logic_error("not implemented"); }
    engine::Button& CreateXueWeiButton() override { throw std::logic_error("not implemented"); }
    engine::SceneObject& CreateMultiSetenceShower() override {
        throw std::logic_error("not implemented");
    }

    // Takes down the command buttons, the last one first. The emptied list also makes the next
    // button start again at the right edge.
    void Destroy() override {
        for (; !m_buttons_list.empty(); m_buttons_list.pop_back()) {
            engine::Destroy(m_buttons_list.back());
        }
    }

protected:
    virtual engine::Ref<SubtitleScroller> SubtitleList() {
        if (!This->sutitleScroller) {
            engine::LogError("set sutitleScroller in editor");
            return nullptr;
        }
        return engine::Instantiate(*This->sutitleScroller, This->BottomSubtitle)
            .GetComponent<SubtitleScroller>();
    }

    engine::Ref<IBookPageUIRoot> m_root_obj;

private:
    engine::Ref<PageShowerEnviorment> This;
    engine::Ref<engine::SceneObject> m_page_panel, m_empty;
    std::vector<engine::Ref<engine::SceneObject>> m_buttons_list;
};

/// For a chapter, which has one subtitle list in place of a page.
class ChapterUIFactory final : public SentenceShowerUIFactory {
public:
    // The base gets no root, because the root is found on the list that is only made here. The
    // call has to name the base's SubtitleList: an unqualified one would reach the override below,
    // which returns m_SubtitleScroller before it has been initialised.
    explicit ChapterUIFactory(PageShowerEnviorment& env)
        : SentenceShowerUIFactory(env, nullptr, nullptr),
          m_SubtitleScroller(SentenceShowerUIFactory::SubtitleList()) {
        m_root_obj = m_SubtitleScroller->GetComponent<UIVisualbleRoot>();
    }

private:
    engine::Ref<SubtitleScroller> SubtitleList() override { return m_SubtitleScroller; }

    engine::Ref<SubtitleScroller> m_SubtitleScroller;
};

}  // namespace

std::vector<FacetHandle> PageShowerEnviorment::CreateShowPages(
    const std::shared_ptr<BookInfomation>& book) {
    const auto acupoints = std::make_shared<BookShowFacetXuewei>(book, *this);
    engine::SceneObject& chooser = engine::Instantiate(*m_chapter_pages_template, CanavsController);
    chapterList = chooser.GetComponent<ChapterList>();
    const engine::Ref<BookShowFacetChapter> chapters = chooser.GetComponent<BookShowFacetChapter>();
    try {
        chapters->Init(book, *this);
    } catch (...) {
        // If Init fails, the caller gets no handle to the chooser, so it is removed here before
        // the exception goes on.
        engine::Destroy(chooser);
        throw;
    }
    // The acupoint facet is kept alive by the shared pointer in its handle. The chapter facet is a
    // component that lives with its scene object, so its handle has no owner.
    return {{*acupoints, acupoints}, {chapters, nullptr}};
}

std::shared_ptr<IChapterSelector> PageShowerEnviorment::CreateChapterSelector() {
    return std::make_shared<AvoidDestroy>(chapterList);
}

engine::Ref<UIVisualbleRoot> PageShowerEnviorment::CreateXueWeiMediator(
    std::shared_ptr<BookInfomation> book, engine::Ref<BookXueWeiMediator>& mediator) {
    engine::SceneObject& panel = engine::Instantiate(*m_xuewei_pages_template, canvas);
    panel.SetActive(true);
    mediator = panel.GetComponentInChildren<BookXueWeiMediator>();
    // The mediator looks up names and scripts in the book, so it has to have it before the first
    // page is asked for.
    mediator->SetBook(std::move(book));
    return panel.GetComponent<UIVisualbleRoot>();
}

std::shared_ptr<PageShower> PageShowerEnviorment::ShowSentenceCreate(
    engine::Ref<IBookPageUIRoot> root, engine::Ref<BookPanelText> text) {
    const engine::Ref<engine::SceneObject> page = text ? &text->Object() : nullptr;
    return std::make_shared<PageShower>(
        text, std::make_shared<SentenceShowerUIFactory>(*this, std::move(root), page));
}

std::shared_ptr<PageShower> PageShowerEnviorment::ChapterSentenceShowerCreate() {
    return std::make_shared<PageShower>(nullptr, std::make_shared<ChapterUIFactory>(*this));
}

}  // namespace atlas
