#pragma once

#include "engine/core/lifetime/ref.h"

namespace atlas {

class BodyManager1;

/// Makes the body transparent until it is released. In whatever order several are released, the
/// body ends as it was before the first. Dropping one leaves the body alone.
class TransparencyHold final : public engine::Tracked {
public:
    explicit TransparencyHold(engine::Ref<BodyManager1> body);
    TransparencyHold(const TransparencyHold&) = delete;

    /// Harmless twice.
    void Release();

private:
    engine::Ref<BodyManager1> m_body;
    bool old_transparent;
};

}  // namespace atlas
