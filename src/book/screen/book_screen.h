#pragma once

#include "shell/ui/main_layout.h"

namespace atlas {

class PageShowerEnviorment;

namespace book_templates {
inline constexpr char kPages[] = "prefabs/Book/BookPages";
inline constexpr char kCommandButton[] = "prefabs/Book/CommandButton";
inline constexpr char kChapterList[] = "prefabs/Book/ChapterList";
inline constexpr char kWalkControl[] = "prefabs/Book/WalkControl";
inline constexpr char kSubtitles[] = "prefabs/Book/Subtitles";
inline constexpr char kSubtitleRow[] = "prefabs/Book/SubtitleRow";
inline constexpr char kShortcut[] = "prefabs/Book/Shortcut";
inline constexpr char kShortcutStrip[] = "prefabs/Book/ShortcutStrip";
inline constexpr char kShortcutCell[] = "prefabs/Book/ShortcutCell";
inline constexpr char kPointLabel[] = "prefabs/Book/PointLabel";
}  // namespace book_templates

void RegisterBookTemplates();

/// The object "BookView", which fills `parent` and holds all that a book shows on the screen, with
/// the page environment on it; and under `world`, the canvas "BookLabels" for what it shows in the
/// scene. The chapter chooser will fill `chapter_slot`.
PageShowerEnviorment& BuildPageEnvironment(engine::ui::Builder parent,
                                           engine::ui::Builder chapter_slot,
                                           engine::SceneObject& world);

/// The reader's place in the main scene: "BookList" and the page environment, shown at the scene
/// point "Normal".
void BuildBookScreen(const MainLayout& layout);

}  // namespace atlas
