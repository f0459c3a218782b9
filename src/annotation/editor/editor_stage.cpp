#include "annotation/editor/editor_stage.h"

namespace atlas {

bool MayFollow(EditorStage from, EditorStage to) {
    using enum EditorStage;
    // The scene may go at any time, and takes the editor with it.
    if (to == Ended) return from != Ended;
    switch (from) {
        case Opening: return to == Showing || to == Editing || to == Ending;
        case Showing: return to == Editing || to == Saving || to == Ending;
        case Editing: return to == Showing || to == Saving || to == Ending;
        // The end is refused while a save runs; the save's follow-up asks for it again.
        case Saving: return to == Showing || to == Editing;
        case Ending:
        case Ended: return false;
    }
    return false;
}

std::string_view NameOf(EditorStage stage) {
    switch (stage) {
        case EditorStage::Opening: return "opening";
        case EditorStage::Showing: return "showing";
        case EditorStage::Editing: return "editing";
        case EditorStage::Saving: return "saving";
        case EditorStage::Ending: return "ending";
        case EditorStage::Ended: return "ended";
    }
    return "unknown";
}

}  // namespace atlas
