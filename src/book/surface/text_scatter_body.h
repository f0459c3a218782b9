#pragma once

#include <optional>

#include "book/library/scene_object_word.h"
#include "book/surface/shower_ui_factory.h"

namespace atlas {

/// Labels that fly from the middle of the view to their acupoints, each named like its marker.
class TextScatterBody {
public:
    explicit TextScatterBody(std::shared_ptr<IShowerUIFactory> shower_factory)
        : m_shower_factory(std::move(shower_factory)) {}

    /// Every label shows `sentence`, or its own word if there is none.
    void Scatter(const SceneObjectWords& words, const std::optional<std::u16string>& sentence);
    void DoScatter(const SceneObjectWord& word, const std::optional<std::u16string>& function);
    /// Of its own labels, the first of that name; or empty.
    engine::Ref<engine::SceneObject> GetXueWeiText(const std::string& name) const;
    /// Has that marker's label, if there is one, swell and hop onto it.
    void Pop(const engine::SceneObject& xuewei) const;
    void Destroy();

private:
    std::vector<engine::Ref<engine::SceneObject>> m_scattered_texts;
    std::shared_ptr<IShowerUIFactory> m_shower_factory;
};

}  // namespace atlas
