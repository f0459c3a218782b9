#include "annotation/hub/messagers.h"

namespace atlas {

void ICommentMessager::Addlistener(ICommentMessageListener& listener) {
    m_NewBorn.Add(&listener, &ICommentMessageListener::OnNewBorn);
    m_Modified.Add(&listener, &ICommentMessageListener::OnModified);
    m_Deleted.Add(&listener, &ICommentMessageListener::OnDelete);
}

void ICommentMessager::RemoveListener(ICommentMessageListener& listener) {
    m_NewBorn.Remove(&listener, &ICommentMessageListener::OnNewBorn);
    m_Modified.Remove(&listener, &ICommentMessageListener::OnModified);
    m_Deleted.Remove(&listener, &ICommentMessageListener::OnDelete);
}

void ICommentMessager::AddStrokeListener(IStrokeListener& listener) {
    m_StrokeNew.Add(&listener, &IStrokeListener::OnStrokeNew);
    m_StrokeDelete.Add(&listener, &IStrokeListener::OnStrokeDelete);
    m_StrokeActive.Add(&listener, &IStrokeListener::OnStrokeActive);
}

void ICommentMessager::RemoveStrokeListener(IStrokeListener& listener) {
    m_StrokeNew.Remove(&listener, &IStrokeListener::OnStrokeNew);
    m_StrokeDelete.Remove(&listener, &IStrokeListener::OnStrokeDelete);
    m_StrokeActive.Remove(&listener, &IStrokeListener::OnStrokeActive);
}

void ICommentUIMessager::Addlistener(ICommentUIMessagerListener& listener) {
    m_UIEditing.Add(&listener, &ICommentUIMessagerListener::OnUIEditing);
    m_UIEdited.Add(&listener, &ICommentUIMessagerListener::OnUIEdited);
    m_Showing.Add(&listener, &ICommentUIMessagerListener::OnShowing);
    m_Showed.Add(&listener, &ICommentUIMessagerListener::OnShowed);
    m_AskSave.Add(&listener, &ICommentUIMessagerListener::OnAskSave);
}

void ICommentUIMessager::RemoveListener(ICommentUIMessagerListener& listener) {
    m_UIEditing.Remove(&listener, &ICommentUIMessagerListener::OnUIEditing);
    m_UIEdited.Remove(&listener, &ICommentUIMessagerListener::OnUIEdited);
    m_Showing.Remove(&listener, &ICommentUIMessagerListener::OnShowing);
    m_Showed.Remove(&listener, &ICommentUIMessagerListener::OnShowed);
    m_AskSave.Remove(&listener, &ICommentUIMessagerListener::OnAskSave);
}

}  // namespace atlas
