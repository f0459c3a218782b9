/*
 * Builds labels from a template, each a button with a text that flies to its point once shown. The
 * factory makes a label hidden and folded, and ties its button to switchFold. A scatter then shows
 * its labels together, which starts their flights. WorldObjectOperator handles each object in its
 * own try block, so the rest still get their turn.
 */
#include "body/labels/world_text.h"

#include "body/labels/fly_to.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "shell/services/singleton.h"

namespace atlas {

/// A button that folds and unfolds its text.
class WorldTextFactory::AbbrieveWorldText : public WorldText {
public:
    AbbrieveWorldText(engine::SceneObject& label, engine::Vec3 point) : obj(label) {
        // Hidden before FlyTo is added, so that its flight waits for Sactter to show the label.
        label.SetActive(false);
        m_flyto = label.AddComponent<FlyTo>();
        m_button = label.GetComponentInChildren<engine::Button>();
        m_text = label.GetComponentInChildren<engine::Text>();
        // FlyTo's Start later replaces the source of this flight but keeps the goal, as
        // m_target_obj is left unset here.
        m_flyto->SetTarget(point);
    }

    engine::Button& GetButton() const { return *m_button; }

    void SetText(const std::string& value) override {
        WorldText::SetText(value);
        m_text->SetText(value);
    }
    void SetFaceToCamera(bool face) override { m_flyto->SetFaceToCamera(face); }
    bool FaceToCamera() const override { return m_flyto->FaceToCamera(); }
    void Fold() override { m_text->Object().SetActive(false); }
    void UnFold() override { m_text->Object().SetActive(true); }
    // Asks for the text's own flag, so the choice does not depend on whether the label around it
    // is shown.
    void switchFold() { m_text->Object().ActiveSelf() ? Fold() : UnFold(); }
    void Action() override {}
    void Sactter() override { obj->SetActive(true); }
    void Destroy() override { engine::Destroy(obj); }

private:
    engine::Ref<engine::SceneObject> obj;
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Text> m_text;
    engine::Ref<FlyTo> m_flyto;
};

std::vector<std::shared_ptr<WorldText>> IWorldTextFactory::createWorldText(
    const std::vector<String3D>& strs) {
    std::vector<std::shared_ptr<WorldText>> labels;
    labels.reserve(strs.size());
    for (const String3D& str : strs) labels.push_back(createWorldText(str));
    return labels;
}

std::shared_ptr<WorldText> WorldTextFactory::createWorldText(const std::string& text,
                                                             engine::Vec3 pos) {
    const auto label =
        std::make_shared<AbbrieveWorldText>(engine::Instantiate(*prefab, m_world_parent), pos);
    // The button keeps the label alive for as long as it can be tapped.
    label->GetButton().clicked.Add(label, &AbbrieveWorldText::switchFold);
    if (m_abbrieve) label->GetButton().GetComponent<engine::Image>()->SetSprite(m_abbrieve);
    label->SetText(text);
    // This only stores the point in WorldText; the flight already got its goal in the constructor.
    label->SetPos(pos);
    label->SetFaceToCamera(true);
    label->Fold();
    return label;
}

void WorldObjectOperator::DoScatter(const std::vector<std::shared_ptr<IWorldObject>>& objs) {
    for (const auto& obj : objs) {
        try {
            obj->Sactter();
        } catch (const std::exception& error) {
            engine::LogError("{}", error.what());
        }
    }
}

void WorldObjectScatter::Remove(const std::shared_ptr<IWorldObject>& obj) {
    // Drops every entry for this object if it was added more than once. Destroy follows even if
    // the list had none.
    std::erase(m_objs, obj);
    obj->Destroy();
}

void TestWorldText::Start() {
    IWorldTextFactory& factory = *Singleton<IWorldTextFactory>::Instance();
    const engine::Vec3 point(1);
    const auto first = factory.createWorldText("测试", point);
    WorldObjectScatter scatter;
    scatter.Add(first);
    // The vector picks the list overload of createWorldText, and its result the template overload
    // of Add.
    scatter.Add(
        factory.createWorldText(std::vector{String3D{"测试2", point, CommentType::Content}}));
    scatter.ReScatter();
    scatter.Remove(first);
    // Action has an empty body in this label, so it does not use the scene object that Remove has
    // just destroyed.
    first->Action();
}

}  // namespace atlas
