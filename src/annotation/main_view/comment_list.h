#pragma once

#include "annotation/hub/messagers.h"
#include "engine/ui/builder.h"

namespace atlas {

class CommentList;
struct MainLayout;

/// One saved note: its screenshot and title, and the button "del". Named after the note's id.
class CommentListCell : public engine::ListCell {
public:
    void SetData(StorerPtr comment, CommentList& list);

private:
    void Awake() override;

    engine::Ref<engine::Button> m_button;
    StorerPtr m_comment;
    engine::Ref<CommentList> m_list;
};

/// The button that opens the row of saved notes, highest id first. Its red point tells that the
/// notes will be read anew. Deleting asks nothing.
class CommentList : public engine::Component,
                    public ICommentMessageListener,
                    public ICommentUIMessagerListener,
                    public engine::ListSource {
public:
    engine::Ref<CommentListCell> CellViewTemplate;
    engine::Ref<engine::SceneObject> scrollerPanelTemplate;

    /// A note that cannot be read stays listed, and untouched.
    void OnSelectComment(const StorerPtr& comment);
    void DeleteComment(const StorerPtr& comment);

    void OnNewBorn(const StorerPtr& note, Sender from) override;
    void OnUIEdited(const StorerPtr&, Sender) override { Object().SetActive(true); }

private:
    /// A cell's shape.
    static constexpr float texture_width = 300, texture_height = 600;

    void Start() override;
    void Click();
    void SwitchScllorShow();
    void CreateScllorShow();
    void DestroyScllorShow();
    void CloseListAndButton();
    void LoadCommentList();
    void Reload();

    int GetNumberOfCells(engine::ScrollList&) override { return std::ssize(m_comments); }
    float GetCellViewSize(engine::ScrollList& list, int index) override;
    engine::Ref<engine::ListCell> GetCellView(engine::ScrollList& list, int index) override;

    engine::Ref<engine::SceneObject> scrollerPanel;
    engine::Ref<engine::ScrollList> scroller;
    std::vector<StorerPtr> m_comments;
    float cell_width = 0;
    engine::Ref<engine::SceneObject> m_red_point;
    bool m_nee_reload = true;
};

/// "NoteListButton", in its slot of the main scene.
void BuildNoteList(const MainLayout& layout);

}  // namespace atlas
