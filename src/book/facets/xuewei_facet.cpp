/*
 * Turns selections of acupoints on the body into pages on a panel. Follow subscribes
 * OnXueWeiSelected in Prepare and Enable and takes it off in Disable and Destroy. A selection that
 * finds a panel shows its page at once, while the one that has to create it comes back a frame
 * later through OnXueWeiSelected_. Clear and Destroy share Clear_, which gives up the retry, the
 * pending actions and the panel together.
 */
#include "book/facets/xuewei_facet.h"

#include "body/acupoints/acupoint_names.h"
#include "body/body_manager.h"
#include "book/facets/page_environment.h"
#include "book/facets/xuewei_mediator.h"
#include "book/screen/page_placer.h"
#include "engine/core/text.h"

namespace atlas {

BookShowFacetXuewei::BookShowFacetXuewei(std::shared_ptr<BookInfomation> book,
                                         PageShowerEnviorment& env)
    : env(env), book(std::move(book)), m_body(BodyManager1::Instance()) {}

// Removes the handler before adding it: Prepare and Enable both subscribe, and a handler added
// twice would answer one tap twice.
void BookShowFacetXuewei::Follow(bool selections) {
    if (!m_body) return;
    const BodyManager1::FSelectObserver handler(this, &BookShowFacetXuewei::OnXueWeiSelected);
    m_body->FSelectObserverHandler.Remove(handler);
    if (selections && !m_destroyed) m_body->FSelectObserverHandler.Add(handler);
}

void BookShowFacetXuewei::Prepare() {
    Follow(true);
    m_listeners.TriggerPrepare();
}

void BookShowFacetXuewei::Enable() {
    Follow(true);
    m_listeners.TriggerEnabled();
}

void BookShowFacetXuewei::Disable() {
    Follow(false);
    m_listeners.TriggerDisabled();
}

bool BookShowFacetXuewei::IsEnabled() const {
    throw std::logic_error("not implemented");
}

bool BookShowFacetXuewei::IsShowing() const {
    throw std::logic_error("not implemented");
}

void BookShowFacetXuewei::Clear_(bool trigger) {
    m_retry.Stop();
    m_pending.UndoAll();
    if (!pages) return;
    std::exchange(pages, nullptr)->Destroy();
    m_ui_root = nullptr;
    if (trigger) m_listeners.TriggerClear();
}

void BookShowFacetXuewei::Destroy() {
    // The flag stays set, so a later Prepare or Enable no longer subscribes and a late selection
    // is ignored.
    if (std::exchange(m_destroyed, true)) return;
    Clear_(false);
    book.reset();
    Follow(false);
    m_listeners.TriggerDestroy();
    m_listeners = {};
}

void BookShowFacetXuewei::CreatePages_() {
    m_ui_root = env->CreateXueWeiMediator(book, pages);
    pages->SetPendingActions(m_pending);
}

void BookShowFacetXuewei::OnXueWeiSelected(const std::string& xuewei,
                                           const engine::Ref<engine::SceneObject>& from) {
    if (from || m_destroyed) return;
    m_retry.Stop();
    const bool had_panel = bool(m_ui_root);
    if (!had_panel) CreatePages_();
    const std::string code = AcupointCode(xuewei);
    if (const auto placer = m_ui_root->GetComponent<PagePlacer>()) {
        placer->StayClearOf(m_body->FindXuewei(code));
    }
    if (!had_panel) {
        // By the time of the retry m_ui_root is set, so the call runs on to the lookup. Another
        // selection within that frame stops the retry, finds the panel and is shown instead.
        m_retry = engine::StartDetached(OnXueWeiSelected_(this, xuewei));
        return;
    }

    const auto name = xueWeiDictionaryAsset::Instance()->LookupChinese(code);
    pages->ShowXueweiPage(engine::ToUtf16(name.value_or("")));
    m_listeners.TriggerMessage("OnXueWeiSelected", xuewei);
    m_listeners.TriggerShow();
}

engine::Routine BookShowFacetXuewei::OnXueWeiSelected_(engine::Ref<BookShowFacetXuewei> self,
                                                       std::string xuewei) {
    co_await engine::NextFrame{};
    // Without a panel the call would create a new one, so nothing happens if it has been cleared
    // meanwhile.
    if (self && self->m_ui_root) self->OnXueWeiSelected(xuewei, nullptr);
}

}  // namespace atlas
