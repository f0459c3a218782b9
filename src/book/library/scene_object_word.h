#pragma once

#include <memory>

#include "engine/scene/scene_object.h"
#include "shell/text/word_cut.h"

namespace atlas {

class BodyManager1;
class IBookPageUIRoot;

/// A word bound to the acupoint it names.
class SceneObjectWord final : public WordCut {
public:
    explicit SceneObjectWord(const WordCut& word, engine::Ref<BodyManager1> body = nullptr,
                             engine::Ref<IBookPageUIRoot> root = nullptr)
        : WordCut(word), m_Body(std::move(body)), m_Root(std::move(root)) {}

    /// Selects the acupoint and frames it, on behalf of the page's root if there is one.
    void Show() const;

    const engine::Ref<engine::SceneObject>& Obj() const { return m_Obj; }
    void SetObj(engine::Ref<engine::SceneObject> obj) { m_Obj = std::move(obj); }

    std::shared_ptr<WordCut> Clone() const override {
        return std::make_shared<SceneObjectWord>(*this);
    }
    void GiveTo(IWordContainer& container) override {
        container.Accept(std::static_pointer_cast<SceneObjectWord>(shared_from_this()));
    }

private:
    engine::Ref<BodyManager1> m_Body;
    engine::Ref<IBookPageUIRoot> m_Root;
    engine::Ref<engine::SceneObject> m_Obj;
};

using SceneObjectWords = std::vector<std::shared_ptr<SceneObjectWord>>;

}  // namespace atlas
