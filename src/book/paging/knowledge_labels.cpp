/*
 * Maps pages to the rows of a strip, so that pages with equal labels share a row. RefreshKeys
 * rebuilds the map, fits the child objects to the distinct labels and returns to row 0.
 * SelectLabel then looks up a page and moves the highlight and the scroll view together. A
 * strategy must be set before either is called, as it writes and colours the rows.
 */
#include "book/paging/knowledge_labels.h"

#include "engine/ui/text/text.h"

namespace atlas {
namespace {

constexpr float kDimming = 0.8f;

engine::Text& CaptionOf(engine::SceneObject& row) {
    return *row.Child(0).GetComponent<engine::Text>();
}

}  // namespace

void BookKnowledgeUILabels::RefreshKeys(const std::vector<std::string>& knowledge_item_labels) {
    RefreshKeys_(MapToUIList(knowledge_item_labels));
}

std::vector<std::string> BookKnowledgeUILabels::MapToUIList(const std::vector<std::string>& keys) {
    keys_index.clear();
    std::vector<std::string> distinct;
    for (int page = 0; page < std::ssize(keys); ++page) {
        const auto seen = std::ranges::find(distinct, keys[page]);
        // For labels A, B, A the pages map to rows 0, 1, 0. A new label gives the end position,
        // which is the row it is about to take. This is worked out before push_back, which may
        // invalidate the iterator.
        keys_index[page] = static_cast<int>(seen - distinct.begin());
        if (seen == distinct.end()) distinct.push_back(keys[page]);
    }
    return distinct;
}

void BookKnowledgeUILabels::RefreshKeys_(const std::vector<std::string>& knowledge_labels) {
    // With no labels, one row remains and gets an empty caption.
    const int count = static_cast<int>(knowledge_labels.size()), rows = std::max(count, 1);
    for (int row = Object().ChildCount(); row < rows; ++row)
        engine::Instantiate(*panel_0, Object());
    // Goes from the last row down so that the remaining indices stay valid. Row 0 survives because
    // rows is at least 1.
    for (int row = Object().ChildCount() - 1; row >= rows; --row)
        engine::DestroyNow(Object().Child(row));
    for (int row = 0; row < rows; ++row) {
        label_strategy->SetLabel(Object().Child(row), row < count ? knowledge_labels[row] : "");
    }
    controller->SetMaxIndex(rows);
    controller->SetCurIndex(0);
}

int BookKnowledgeUILabels::GetUIIndex(int page) const {
    const auto entry = keys_index.find(page);
    return entry == keys_index.end() ? -1 : entry->second;
}

void BookKnowledgeUILabels::SelectLabel(int strpage) {
    MoveToPage(strpage, [&](engine::SceneObject& row) { label_strategy->Selected(row); });
}

void BookKnowledgeUILabels::SelectLabel(int strpage, const ILabelStrategy::Word& key,
                                        const ILabelStrategy::Word& knowledge_sentence) {
    MoveToPage(strpage, [&](engine::SceneObject& row) {
        label_strategy->Selected(row, key, knowledge_sentence);
    });
}

void BookKnowledgeUILabels::MoveToPage(int page,
                                       const std::function<void(engine::SceneObject&)>& select) {
    // The controller's current index is also the record of which row is highlighted, so it must
    // still hold the old row here.
    const int row = std::max(GetUIIndex(page), 0), before = controller->GetCurIndex();
    // Another page of the same row ends here, and its key and sentence do not reach the strategy.
    if (row == before) return;
    select(Object().Child(row));
    label_strategy->Deselected(Object().Child(before));
    controller->SetCurIndex(row);
}

void TextLabelStrategy::Awake() {
    hiColor = Object().Child(0).GetComponentInChildren<engine::Text>()->GetColor();
    // The first row's own colour is taken as the highlight, and the others get 0.8 of it.
    normal = hiColor * kDimming;
    GetComponent<BookKnowledgeUILabels>()->SetLabelStrategy(this);
}

void TextLabelStrategy::Selected(engine::SceneObject& row) {
    CaptionOf(row).SetColor(hiColor);
}

void TextLabelStrategy::Deselected(engine::SceneObject& row) {
    CaptionOf(row).SetColor(normal);
}

void TextLabelStrategy::SetLabel(engine::SceneObject& row, const std::string& label) {
    CaptionOf(row).SetText(label);
}

void SpriteLabelStrategy::Selected(engine::SceneObject&, const Word&, const Word&) {
    engine::LogError("Selected not implemented");
}

void SpriteLabelStrategy::SetLabel(engine::SceneObject& row, const std::string& label) {
    row.GetComponentInChildren<engine::Text>()->SetText(label);
}

}  // namespace atlas
