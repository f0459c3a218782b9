/*
 * Pairs events with a listener's virtual methods, in one list for each listener type, and adds or
 * removes the whole list as `how` says. Both directions thus cover the same events, and an event
 * added to one of these listeners needs its pair here before it is delivered.
 */
#include "annotation/hub/messagers.h"

namespace atlas {

void ICommentMessager::Listen(engine::Listening how, ICommentMessageListener& listener) {
    using L = ICommentMessageListener;
    engine::ForEachEvent(how, &listener, m_NewBorn, &L::OnNewBorn, m_Modified, &L::OnModified,
                         m_Deleted, &L::OnDelete);
}

void ICommentMessager::Listen(engine::Listening how, IStrokeListener& listener) {
    using L = IStrokeListener;
    engine::ForEachEvent(how, &listener, m_StrokeNew, &L::OnStrokeNew, m_StrokeDelete,
                         &L::OnStrokeDelete, m_StrokeActive, &L::OnStrokeActive);
}

void ICommentUIMessager::Listen(engine::Listening how, ICommentUIMessagerListener& listener) {
    using L = ICommentUIMessagerListener;
    engine::ForEachEvent(how, &listener, m_UIEditing, &L::OnUIEditing, m_UIEdited, &L::OnUIEdited,
                         m_Showing, &L::OnShowing, m_Showed, &L::OnShowed, m_AskSave,
                         &L::OnAskSave);
}

}  // namespace atlas
