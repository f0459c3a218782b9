#pragma once

#include <string_view>

namespace atlas {

/// The life of the note editor. It is made `Opening` and edits from its first frame on, unless a
/// saved note was opened for viewing before then. A save runs from `Showing` or `Editing` and goes
/// back to whichever the note is open as when it is done; the end, the app's close and the opening
/// of another note wait for it. `Ending` lasts from the end's start until the editor's object has
/// gone, which makes it `Ended`. The scene's own end can come at any stage and goes straight to
/// `Ended`.
enum class EditorStage { Opening, Showing, Editing, Saving, Ending, Ended };

/// Whether the editor may step from one stage to the other: the one place that says so.
bool MayFollow(EditorStage from, EditorStage to);
std::string_view NameOf(EditorStage stage);

}  // namespace atlas
