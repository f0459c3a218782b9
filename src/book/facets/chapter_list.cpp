/*
 * Fills the drop-down with the chapter names behind an entry for no chapter, and passes its
 * changes on to the listeners as the entry's index.
 */
#include "book/facets/chapter_list.h"

namespace atlas {

void ChapterList::SetChapters(const std::vector<std::string>& chapters) {
    try {
        std::vector<engine::Dropdown::Option> options{{"未选中章节"}};
        for (const std::string& name : chapters) options.push_back({name});
        dropdown().SetOptions(std::move(options));
        dropdown().SetValue(0);
        // Added after SetValue(0), so that the reset is not passed on as a choice.
        dropdown().changed.Add(this, &ChapterList::OnSelectChapter);
    } catch (const std::exception& error) {
        engine::LogError("{}", error.what());
    }
    Enable();
}

void ChapterList::SetListener(Listener& listener) {
    event_chapter_selected.Add(&listener, &Listener::OnChapterSelected);
}

void ChapterList::RemoveListener(Listener& listener) {
    event_chapter_selected.Remove(&listener, &Listener::OnChapterSelected);
}

}  // namespace atlas
