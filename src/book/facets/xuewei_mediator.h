#pragma once

#include <memory>
#include <optional>

#include "book/library/book_infomation.h"
#include "book/paging/knowledge_labels.h"
#include "book/surface/page_root.h"
#include "book/surface/pending_actions.h"
#include "book/text/book_panel_text.h"
#include "engine/scene/resources.h"

namespace atlas {

/// On the content of the acupoint panel's paged view: its children are the pages, one for each
/// needed occurrence of a word. Its first child in the template is the model for all of them.
class BookXueWeiMediator : public engine::Component {
public:
    /// Holds the model page; not this object.
    engine::Ref<engine::SceneObject> template_parent;
    /// Two lines: punctuation marks, and their vertical forms.
    std::shared_ptr<engine::TextResource> heng_shu;
    engine::Ref<UIVisualbleRoot> m_ui_root;
    engine::Ref<ScrollViewListener> scrollViewListener;
    engine::Ref<BookKnowledgeUILabels> labels;

    void SetBook(std::shared_ptr<BookInfomation> book) { m_book = std::move(book); }
    /// Where the pages enter their scatters and walks, which outlast them.
    void SetPendingActions(engine::Ref<PendingActions> pending) { m_pending = std::move(pending); }

    /// Replaces the pages, over the next few frames, by those of the word or else of its first
    /// alias, or by a blank one. Only the first is filled. A later call ends an earlier one.
    void ShowXueweiPage(std::u16string name);
    /// Fills the page if it is still empty, and moves the label strip to it.
    void OnPageChange(int page);
    /// The word whose pages are on show.
    const std::optional<std::u16string>& Key() const { return key; }

    /// Destroys the whole panel.
    void Destroy();

private:
    class LabelAction;
    using Self = engine::Ref<BookXueWeiMediator>;

    void Awake() override;
    void OnDestroy() override;
    void HengShuInit();

    // These are detached, because a press beside the panel deactivates it. Those of a show are
    // stopped when the mediator ends.
    static engine::Routine MakeTemplate(Self self);
    static engine::Routine ResetPages(Self self, std::u16string name);
    static engine::Routine ShowXueweiPage_(Self self, std::u16string name);
    static engine::Task<bool> ChangeKeyAndExec(Self self, std::u16string name, bool b_synonym);

    void ResetPages_();
    void changeKey(const std::optional<std::u16string>& name);
    BookPanelText& AddPage();
    void FillPage(int page);

    engine::Ref<BookPanelText> text;
    engine::Ref<engine::SceneObject> page_template;
    std::u16string from_heng, to_shu;
    std::shared_ptr<BookInfomation> m_book;
    int line_max = 0;
    std::optional<std::u16string> key;
    std::vector<std::shared_ptr<LabelAction>> needed_points_action;
    engine::Ref<PendingActions> m_pending;
    engine::RoutineHandle m_show;
};

}  // namespace atlas
