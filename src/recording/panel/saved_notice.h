#pragma once

#include "engine/ui/builder.h"

namespace atlas {

/// The tip that says where a clip is. A message tip has no room for a path.
class SavedNotice : public engine::Component {
public:
    /// Adds it to the canvas, hidden.
    static void Build(engine::ui::Builder canvas);

    /// Goes again by itself.
    void Show(const std::string& file);

private:
    engine::Ref<engine::Text> m_file;
    engine::RoutineHandle m_closing;
};

}  // namespace atlas
