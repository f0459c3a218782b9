#pragma once

#include <memory>

#include "engine/scene/scene_object.h"
#include "shell/text/word_cut.h"

namespace atlas {

/// A word bound to the acupoint it names.
class SceneObjectWord final : public WordCut {
public:
    explicit SceneObjectWord(const WordCut& word) : WordCut(word) {}

    const Ref<SceneObject>& Obj() const { return m_Obj; }
    void SetObj(Ref<SceneObject> obj) { m_Obj = std::move(obj); }

    std::shared_ptr<WordCut> Clone() const override {
        return std::make_shared<SceneObjectWord>(*this);
    }
    void GiveTo(IWordContainer& container) override {
        container.Accept(std::static_pointer_cast<SceneObjectWord>(shared_from_this()));
    }

private:
    Ref<SceneObject> m_Obj;
};

}  // namespace atlas
