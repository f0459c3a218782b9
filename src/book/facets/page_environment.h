#pragma once

#include <memory>
#include <vector>

#include "book/facets/book_show_facet.h"
#include "engine/scene/scene_object.h"
#include "shell/services/singleton.h"

namespace atlas {

class BookInfomation;
class BookPanelText;
class BookXueWeiMediator;
class ChapterList;
class IBookPageUIRoot;
class IChapterSelector;
class PageShower;
class UIVisualbleRoot;

/// Where script hosts get their page surfaces, without knowing the screen.
class IShowSentenceBookPageCreater {
public:
    enum class ShowSentenceType { XueWei, Chapter, PreExe };
    using Singleton = atlas::Singleton<IShowSentenceBookPageCreater>;

    virtual ~IShowSentenceBookPageCreater() = default;

    /// For an acupoint page; either may be empty.
    virtual std::shared_ptr<PageShower> ShowSentenceCreate(engine::Ref<IBookPageUIRoot> root,
                                                           engine::Ref<BookPanelText> text) = 0;
    /// Its root is a new subtitle list.
    virtual std::shared_ptr<PageShower> ChapterSentenceShowerCreate() = 0;
};

/// Knows the book screen's templates and anchors, and makes the facets and page surfaces from them.
/// It is the creator of page surfaces from when it wakes until it is destroyed.
class PageShowerEnviorment : public engine::Component, public IShowSentenceBookPageCreater {
public:
    /// A page's command button.
    engine::Ref<engine::SceneObject> ButtonTemplate;
    /// Holds the strips of shortcuts: a fixed one's buttons, or a scrolling one and its cells.
    engine::Ref<engine::SceneObject> ButtonTemplateDock;
    engine::Ref<engine::SceneObject> ButtonShortCutTemplate, ButtonScrollerTemplate,
        ButtonShortCutInScrollerTemplate;
    /// A label in the scene, and the world canvas whose child "empty" holds such labels.
    engine::Ref<engine::SceneObject> TextTemplate, WorldCanvs;
    /// The parents of the play and acupoint panels, of the chapter chooser, and of the subtitles.
    engine::Ref<engine::SceneObject> canvas, CanavsController, BottomSubtitle;
    engine::Ref<engine::SceneObject> WalkControlPanel, sutitleScroller, sentenceView;
    engine::Ref<engine::SceneObject> m_xuewei_pages_template, m_chapter_pages_template;
    /// The chooser that was made last.
    engine::Ref<ChapterList> chapterList;
    engine::Event<> DestroyEvent;

    /// The acupoint facet, and then the chapter facet.
    std::vector<FacetHandle> CreateShowPages(const std::shared_ptr<BookInfomation>& book);
    /// Stands for `chapterList`, but cannot destroy it.
    std::shared_ptr<IChapterSelector> CreateChapterSelector();
    engine::Ref<UIVisualbleRoot> CreateXueWeiMediator(std::shared_ptr<BookInfomation> book,
                                                      engine::Ref<BookXueWeiMediator>& mediator);

    std::shared_ptr<PageShower> ShowSentenceCreate(engine::Ref<IBookPageUIRoot> root,
                                                   engine::Ref<BookPanelText> text) override;
    std::shared_ptr<PageShower> ChapterSentenceShowerCreate() override;

private:
    void Awake() override { IShowSentenceBookPageCreater::Singleton::SetInstance(this); }
    void OnDestroy() override { DestroyEvent.Fire(); }
};

}  // namespace atlas
