#pragma once

#include <memory>

#include "book/facets/book_show_facet.h"
#include "book/surface/pending_actions.h"
#include "engine/scene/scene_object.h"

namespace atlas {

class BodyManager1;
class BookInfomation;
class BookXueWeiMediator;
class PageShowerEnviorment;
class UIVisualbleRoot;

/// Shows the pages of each acupoint that the user taps or names aloud. It has a panel from the
/// first such selection until it is cleared, which also takes back what its pages did to the scene.
class BookShowFacetXuewei final : public IBookShowFacet, public engine::Tracked {
public:
    BookShowFacetXuewei(std::shared_ptr<BookInfomation> book, PageShowerEnviorment& env);

    void Prepare() override;
    void Destroy() override;
    /// Listeners hear of it only if there was a panel.
    void Clear() override { Clear_(true); }
    void Disable() override;
    void Enable() override;
    /// It keeps neither state: both throw std::logic_error.
    bool IsEnabled() const override;
    bool IsShowing() const override;
    void AddListener(Listener& listener) override { m_listeners.AddListener(listener); }

    /// Takes a marker's name, and ignores a selection that was made on something's behalf.
    void OnXueWeiSelected(const std::string& xuewei, const engine::Ref<engine::SceneObject>& from);

private:
    static engine::Routine OnXueWeiSelected_(engine::Ref<BookShowFacetXuewei> self,
                                             std::string xuewei);
    void Follow(bool selections);
    void CreatePages_();
    void Clear_(bool trigger);

    engine::Ref<PageShowerEnviorment> env;
    std::shared_ptr<BookInfomation> book;
    engine::Ref<BookXueWeiMediator> pages;
    engine::Ref<BodyManager1> m_body;
    Listeners m_listeners;
    engine::Ref<UIVisualbleRoot> m_ui_root;
    PendingActions m_pending;
    engine::RoutineHandle m_retry;
    bool m_destroyed = false;
};

}  // namespace atlas
