/*
 * Keeps the holds in order of creation, each with the transparency that it found. A release passes
 * that value to the next hold, or from the last one back to the body.
 */
#include "book/surface/transparency_hold.h"

#include "body/body_manager.h"

namespace atlas {
namespace {

/// Oldest first.
engine::Static<std::vector<engine::Ref<TransparencyHold>>> gHolds;

}  // namespace

TransparencyHold::TransparencyHold(engine::Ref<BodyManager1> body)
    : m_body(std::move(body)), old_transparent(m_body->Transparent()) {
    gHolds->emplace_back(this);
    m_body->SetTransparent(true);
}

void TransparencyHold::Release() {
    std::erase(*gHolds, nullptr);
    const auto place = std::ranges::find(*gHolds, engine::Ref(this));
    if (place == gHolds->end()) return;
    // With an opaque body, the first hold keeps false and the second true. Releasing the first
    // hands false to the second, whose own release then makes the body opaque again.
    if (const auto next = gHolds->erase(place); next != gHolds->end()) {
        (*next)->old_transparent = old_transparent;
    } else if (m_body) {
        m_body->SetTransparent(old_transparent);
    }
}

}  // namespace atlas
