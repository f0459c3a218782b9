/*
 * Selects a word's acupoint in the body by its object's name, so SetObj must come before Show.
 */
#include "book/library/scene_object_word.h"

#include "body/body_manager.h"
#include "book/surface/page_root.h"

namespace atlas {

void SceneObjectWord::Show() const {
    m_Body->selectXueWeiByCode(m_Obj->Name(), m_Root ? &m_Root->RootObj() : nullptr);
}

}  // namespace atlas
