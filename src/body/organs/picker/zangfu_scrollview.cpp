/*
 * Links toggles that already stand in the scene with their organs, in both directions. A changed
 * toggle creates and selects its organ or destroys it, while an organ made elsewhere switches its
 * toggle on through `OnZangfuCreate`. `toggles_map`, filled in `Awake`, leads from a name to its
 * toggle, and the `skip` flag keeps the second direction from setting off the first.
 */
#include "body/organs/picker/zangfu_scrollview.h"

#include "body/organs/zangfu_factory.h"
#include "engine/core/text.h"
#include "input/selection/selector_manager.h"
#include "shell/services/singleton.h"

namespace atlas {
namespace {

constexpr char kTogglePrefix[] = "eye_";

}  // namespace

/// Creates and destroys the organ of its toggle.
class ZangfuScrollview::ShowZangfuToggle : public engine::Component {
public:
    engine::Ref<engine::SceneObject> zangfu;
    /// Set while the toggle is only being brought in line with the organ.
    bool skip = false;

private:
    void Start() override {
        GetComponent<engine::Toggle>()->changed.Add(this, &ShowZangfuToggle::OnChanged);
    }

    void OnChanged(bool on) {
        if (skip) return;
        engine::LogError("{}onValueChanged", Object().Name());
        if (!on) return engine::Destroy(std::exchange(zangfu, nullptr));
        // "eye_gan" asks the factory for "gan", which returns the living organ if there is one.
        if (!zangfu) zangfu = ZangFuFactory::Instance().GetZangfu(TranslateName(Object().Name()));
        Singleton<ISelectorManger>::Instance()->Select(zangfu);
    }
};

/// On an organ: switches its toggle off when it is destroyed.
class ZangfuScrollview::DestoryListener : public engine::Component {
public:
    explicit DestoryListener(engine::Ref<engine::Toggle> organ_toggle)
        : toggle(std::move(organ_toggle)) {}

private:
    void OnDestroy() override {
        if (toggle) toggle->SetOn(false);
    }

    engine::Ref<engine::Toggle> toggle;
};

std::string ZangfuScrollview::TranslateName(std::string_view name) {
    return engine::ReplaceAll(name, kTogglePrefix, "");
}

// "gan" is looked up as "eye_gan". The object is tested too, since it may have been destroyed
// after `Awake` stored it.
engine::Ref<engine::Toggle> ZangfuScrollview::FindToggle(const std::string& name) const {
    const auto found = toggles_map.find(kTogglePrefix + name);
    return found != toggles_map.end() && found->second
               ? found->second->GetComponent<engine::Toggle>()
               : nullptr;
}

void ZangfuScrollview::Awake() {
    for (const engine::Ref<engine::SceneObject>& row :
         Object().FindChild("Viewport/Content")->Children()) {
        // Added before the organs are looked up, because `OnCreated` gives up on a toggle without
        // this component.
        row->Child(0).AddComponent<ShowZangfuToggle>();
    }
    ZangFuFactory& factory = ZangFuFactory::Instance();
    for (const engine::Ref<Toggle_TAG>& tag : engine::SceneObject::FindAllOfType<Toggle_TAG>()) {
        // Stored first, as `OnCreated` finds the toggle through this map.
        toggles_map[tag->Object().Name()] = tag->Object();
        const std::string name = TranslateName(tag->Object().Name());
        if (const auto organ = factory.TryGetZangfu(name)) OnCreated(*organ, name);
    }
    factory.OnZangfuCreate.Add(this, &ZangfuScrollview::OnCreated);
}

void ZangfuScrollview::OnCreated(engine::SceneObject& organ, const std::string& name) {
    const engine::Ref<engine::Toggle> toggle = FindToggle(engine::ToLowerAscii(name));
    const auto shower = toggle ? toggle->GetComponent<ShowZangfuToggle>() : nullptr;
    if (!shower) return engine::LogError("{} has no toggle in the list", name);
    // Without the flag, `OnChanged` would select the organ, although it may have been made
    // elsewhere and not by a press on this toggle.
    shower->skip = true;
    toggle->SetOn(true);
    shower->skip = false;
    shower->zangfu = organ;
    organ.AddComponent<DestoryListener>(toggle);
}

}  // namespace atlas
