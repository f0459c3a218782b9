/*
 * Passes show, hide and exemption requests on to a HitterAutoHide component, which Start adds to
 * the root's own object before showing it.
 */
#include "book/surface/page_root.h"

#include "shell/panels/hitter_auto_hide.h"

namespace atlas {

void UIVisualbleRoot::Start() {
    m_hider = Object().AddComponent<HitterAutoHide>();
    Show();
}

void UIVisualbleRoot::Show() {
    if (m_hider) m_hider->SetShow(true);
}

void UIVisualbleRoot::Hide() {
    if (m_hider) m_hider->SetShow(false);
}

void UIVisualbleRoot::ExemptTestShow() {
    Show();
    if (m_hider) m_hider->ExemptTestOnce();
}

}  // namespace atlas
