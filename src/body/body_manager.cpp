/*
 * Prepares the markers and labels of the body for tapping, then keeps the selected marker, its
 * look and the search field in step. Both taps and lookups by code are meant to end in
 * `OnSelectXueWei`, which swaps the looks and fires the event; `ShowNameInField` listens to that
 * event and writes the Chinese name. Typed text takes the opposite way, from the listener through
 * `ShowXuewei_` to `selectXueWeiByCode`. The `from` object travels along so that a receiver can
 * tell who asked.
 */
#include "body/body_manager.h"

#include "body/acupoints/acupoint_names.h"
#include "body/acupoints/acupoint_selectable.h"
#include "body/acupoints/body_optimize.h"
#include "body/acupoints/optimizer.h"
#include "body/acupoints/synonyms.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "input/camera/camera_controller.h"
#include "input/selection/selector_manager.h"
#include "shell/services/singleton.h"
#include "shell/ui/input_source.h"

namespace atlas {
namespace {

/// In the marker's own space.
constexpr float kTapRadius = 0.04f;

void LogNotImplemented() {
    engine::LogError(" throw new NotImplementedException()");
}

// Gives null for an empty object as well as for one without an `Optimizer`, so callers can pass a
// selection that may not exist yet.
std::shared_ptr<Optimizer::OptimizeStrategy> StrategyOf(
    const engine::Ref<engine::SceneObject>& obj) {
    const auto optimizer = obj ? obj->GetComponent<Optimizer>() : nullptr;
    return optimizer ? optimizer->Strategy() : nullptr;
}

/// Makes the label change its look together with the marker.
void ReOptimizer(engine::SceneObject& marker, engine::SceneObject& label) {
    if (!StrategyOf(marker) || !StrategyOf(label)) return;
    // The pair wraps the marker's present strategy and replaces it on the marker. From then on
    // `StrategyOf(marker)` returns the pair, and the `Enable` and `Disable` calls in
    // `OnSelectXueWei` cover the label too.
    const auto both = std::make_shared<Optimizer::OptimizeStrategyParent>(StrategyOf(marker));
    both->SetChild(StrategyOf(label));
    marker.GetComponent<Optimizer>()->SetStrategy(both);
}

// Label and marker are matched by the acupoint code in the label's name. A label without a marker
// is logged and stays a direct child of the group.
void LinkLabel(const engine::SceneObject& group, engine::SceneObject& label) {
    const auto marker = group.FindChild(MarkerName(AcupointCode(label.Name())));
    if (!marker)
        return engine::LogError("{} has no such marker _names[i] :{}", group.Name(), label.Name());
    label.SetParent(marker);
    ReOptimizer(*marker, label);
}

}  // namespace

// Passes committed text on to the manager, and drops it when the reference to the manager is
// empty.
class BodyManager1::ShowXuewei : public engine::Tracked, public IInputListener {
public:
    explicit ShowXuewei(BodyManager1& manager) : This(manager) {}

    void OnTextIn(const std::string& text) override {
        if (This) This->ShowXuewei_(text);
    }

private:
    engine::Ref<BodyManager1> This;
};

BodyManager1::BodyManager1() {
    Singleton<IBodyManager>::SetInstance(this);
    *gInstance = this;
}

// Tapping is prepared at once, while the link to the search field may take some frames more.
void BodyManager1::Start() {
    MakeCollider();
    StartRoutine(LinkTextInput());
}

void BodyManager1::MakeCollider() {
    for (const engine::Ref<engine::SceneObject>& group : MeridianGroups(Object())) {
        const auto selectable = group->GetComponent<XueWeiStrategyJingluo>();
        if (!selectable) {
            engine::LogError("{} has no SelectJingLuo", group->Name());
            // Skips the whole group: its markers get no collider or tap handler, and its labels
            // are not linked.
            continue;
        }
        selectable->SetSelectHandler({this, &BodyManager1::OnSelectJinLuo});

        std::vector<engine::Ref<engine::SceneObject>> labels;
        for (const engine::Ref<engine::SceneObject>& child : group->Children()) {
            if (IsLabelName(child->Name())) {
                // `LinkLabel` moves a label below its marker and so changes the group's children.
                // Labels are therefore only gathered here and linked after the walk.
                labels.push_back(child);
                continue;
            }
            child->AddComponent<engine::SphereCollider>(kTapRadius,
                                                        engine::SphereCollider::Trigger);
            child->AddComponent<XueWeiStrategyJingluo>().SetSelectHandler(
                {this, &BodyManager1::OnSelectXueWei});
        }
        for (const engine::Ref<engine::SceneObject>& label : labels) LinkLabel(*group, *label);
    }
}

// Waits frame by frame until both the dictionary and the input source exist. Until then a
// selection still works, but the field does not hear of it. `m_dict` is set before either handler
// is added, since both read it.
engine::Routine BodyManager1::LinkTextInput() {
    while (!xueWeiDictionaryAsset::Instance() || !Singleton<IIputSource>::Instance()) {
        co_await engine::NextFrame{};
    }
    m_dict = xueWeiDictionaryAsset::Instance();
    FSelectObserverHandler.Add(this, &BodyManager1::ShowNameInField);
    // The member keeps the listener alive, as `AddListener` is given only a reference.
    m_typed = std::make_shared<ShowXuewei>(*this);
    Singleton<IIputSource>::Instance()->AddListener(*m_typed);
}

void BodyManager1::ShowNameInField(const std::string& name,
                                   const engine::Ref<engine::SceneObject>& from) {
    // The body itself is the `from` of a search typed into the field, so the user's own text is
    // not written over.
    if (from.Get() == &Object()) return;
    const auto chinese = m_dict->LookupChinese(AcupointCode(name));
    Singleton<IIputSource>::Instance()->SetText(chinese.value_or(""));
}

void BodyManager1::SetTransparent(bool transparent) {
    if (transparent != Transparent()) m_body_selector->SetTransparent(transparent);
}

engine::Ref<engine::SceneObject> BodyManager1::selectXueWeiByCode(
    const std::string& name, const engine::Ref<engine::SceneObject>& from) {
    engine::LogInfo("BodyManager .selectXueWei:{}", name);
    const engine::Ref<engine::SceneObject> marker = FindXuewei(AcupointCode(name));
    // An unknown point leaves both the selection and the camera as they were.
    if (!marker) {
        engine::LogError("the body has no acupoint \"{}\"", name);
        return nullptr;
    }
    Singleton<ISelectorManger>::Instance()->Select(marker, from);
    Singleton<ICameraController>::Instance()->CameraLookAt(marker, Object().Up());
    return m_selectedXueWei;
}

// Moves the selection from the old marker to the new one. Going from A to B enables A's shared
// strategy again, disables B's so that it has a look of its own, and fires with B's name. An empty
// target changes nothing, so the old selection stays.
void BodyManager1::OnSelectXueWei(const engine::Ref<engine::SceneObject>& target,
                                  const engine::Ref<engine::SceneObject>& from) {
    if (!target) return;
    if (target == m_selectedXueWei) {
        // Its look is already its own. But a tap on it is asked for anew, and those that follow
        // taps, the search field and the book's pages, have to hear of it: the pages may have
        // been closed since, or the point found by a search, which they do not follow.
        if (!from) FSelectObserverHandler.Fire(target->Name(), from);
        return;
    }
    // Must come before the assignment below, which overwrites the only reference to the old
    // marker. At the first selection there is none, and `StrategyOf` gives null.
    if (const auto old_look = StrategyOf(m_selectedXueWei)) old_look->Enable();
    m_selectedXueWei = target;
    if (const auto look = StrategyOf(target)) look->Disable();
    FSelectObserverHandler.Fire(target->Name(), from);
}

void BodyManager1::ShowXuewei_(const std::string& text) {
    engine::LogInfo("{}", text);
    if (!XueWeiNames::IsChinese(text)) return;
    // A Chinese name that the dictionary lacks goes on as an empty code. Passing `Object()` marks
    // the request as typed, which `ShowNameInField` checks.
    selectXueWeiByCode(m_dict->LookupPinYin(text).value_or(""), Object());
}

engine::Ref<engine::SceneObject> BodyManager1::FindXueWeiChinese(const std::string& name) const {
    // Asks for the dictionary directly instead of using `m_dict`, which stays empty until
    // `LinkTextInput` has finished waiting.
    const auto dictionary = xueWeiDictionaryAsset::Instance();
    if (!dictionary) return nullptr;
    auto code = dictionary->LookupPinYin(name);
    // Synonyms are tried only when the name itself is not a standard one, so a standard name wins
    // over an equal alias.
    if (const auto synonyms = SynonymEnviorment::Instance(); !code && synonyms) {
        if (const auto standard = synonyms->ToName(name))
            code = dictionary->LookupPinYin(*standard);
    }
    return code ? FindXuewei(*code) : nullptr;
}

engine::Ref<engine::SceneObject> BodyManager1::FindXuewei(const std::string& code) const {
    const engine::Ref<engine::SceneObject> group = Object().FindChild(MeridianGroupName(code));
    return group ? group->FindChild(MarkerName(code)) : nullptr;
}

void BodyManager1::PushState() {
    LogNotImplemented();
}

void BodyManager1::ShowSingle(const engine::Ref<engine::SceneObject>&) {
    LogNotImplemented();
}

void BodyManager1::ClearLayer(const std::string& layer) {
    // Removes one bit and keeps the rest: a mask of 0b1011 without 0b0010 becomes 0b1001. Clearing
    // a layer twice does no harm.
    engine::Camera::Main()->settings.culling_mask &=
        ~engine::Layers::Bit(engine::Layers::Named(layer));
}

void BodyManager1::AddLayer(const std::string& layer) {
    engine::Camera::Main()->settings.culling_mask |=
        engine::Layers::Bit(engine::Layers::Named(layer));
}

void BodyManager1::PopState() {
    LogNotImplemented();
}

}  // namespace atlas
