#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "book/paging/paged_views.h"

namespace atlas {

/// The strip that names the entry of the page being read. Its children are its rows, one for each
/// distinct label; a strategy on the same object presents them.
class BookKnowledgeUILabels : public engine::Component {
public:
    class ILabelStrategy {
    public:
        using Word = std::optional<std::u16string>;

        virtual ~ILabelStrategy() = default;
        virtual void Selected(engine::SceneObject& row) = 0;
        virtual void Selected(engine::SceneObject& row, const Word& key,
                              const Word& knowledge_sentence) = 0;
        virtual void Deselected(engine::SceneObject& row) = 0;
        virtual void SetLabel(engine::SceneObject& row, const std::string& label) = 0;
    };

    engine::Ref<ScrollViewController> controller;

    void SetLabelStrategy(engine::Ref<ILabelStrategy> strategy) {
        label_strategy = std::move(strategy);
    }

    /// Takes each page's label, and jumps to the first row. There is always one row.
    void RefreshKeys(const std::vector<std::string>& knowledge_item_labels);
    /// A page without a label counts as one of the first row.
    void SelectLabel(int strpage);
    void SelectLabel(int strpage, const ILabelStrategy::Word& key,
                     const ILabelStrategy::Word& knowledge_sentence);
    /// The page's row, or -1.
    int GetUIIndex(int page) const;

private:
    void Start() override { panel_0 = Object().Child(0); }
    std::vector<std::string> MapToUIList(const std::vector<std::string>& keys);
    void RefreshKeys_(const std::vector<std::string>& knowledge_labels);
    void MoveToPage(int page, const std::function<void(engine::SceneObject& row)>& select);

    engine::Ref<engine::SceneObject> panel_0;
    std::map<int, int> keys_index;
    engine::Ref<ILabelStrategy> label_strategy;
};

/// Writes into the text on a row's first child, and dims it while the row is not the current one.
class TextLabelStrategy : public engine::Component, public BookKnowledgeUILabels::ILabelStrategy {
public:
    void Selected(engine::SceneObject& row) override;
    void Selected(engine::SceneObject& row, const Word&, const Word&) override { Selected(row); }
    void Deselected(engine::SceneObject& row) override;
    void SetLabel(engine::SceneObject& row, const std::string& label) override;

private:
    void Awake() override;

    engine::Color normal, hiColor;
};

/// For rows that have a picture beside the text.
class TextSpriteLabelStrategy : public TextLabelStrategy {};

/// Writes into the first text anywhere in the row, and has no use for a page's word.
class SpriteLabelStrategy : public TextLabelStrategy {
public:
    using TextLabelStrategy::Selected;
    void Selected(engine::SceneObject& row, const Word& key,
                  const Word& knowledge_sentence) override;
    void SetLabel(engine::SceneObject& row, const std::string& label) override;
};

}  // namespace atlas
