#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/dropdown.h"

namespace atlas {

/// Where the user chooses a chapter.
class IChapterSelector {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        /// 0 is no chapter, and 1 the first.
        virtual void OnChapterSelected(int index) = 0;
    };

    virtual ~IChapterSelector() = default;

    virtual void SetChapters(const std::vector<std::string>& chapters) = 0;
    virtual void SetListener(Listener& listener) = 0;
    virtual void Disable() = 0;
    virtual void Enable() = 0;
    virtual void Destroy() = 0;
    /// The listeners hear of it if a chapter was chosen.
    virtual void SelectNone() = 0;
};

/// The drop-down on the same object as a chapter chooser; disabled until it has the chapters.
class ChapterList : public engine::Component, public IChapterSelector {
public:
    void SetChapters(const std::vector<std::string>& chapters) override;
    void SetListener(Listener& listener) override;
    void RemoveListener(Listener& listener);
    void Disable() override { dropdown().SetInteractable(false); }
    void Enable() override { dropdown().SetInteractable(true); }
    void Destroy() override { engine::Destroy(Object()); }
    void SelectNone() override { dropdown().SetValue(0); }

private:
    void OnAdded() override { Disable(); }
    engine::Dropdown& dropdown() const { return *GetComponent<engine::Dropdown>(); }
    void OnSelectChapter(int val) { event_chapter_selected.Fire(val); }

    engine::Event<int> event_chapter_selected;
};

}  // namespace atlas
