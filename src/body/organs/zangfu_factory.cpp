/*
 * Builds organs from the assets of one template and keeps them as direct children of a single
 * root, where they are found by upper-case name. `Awake` turns `assets` into `mNameMaterials`,
 * which has to happen before an organ is requested. A request makes the root if needed, returns a
 * living organ if there is one, and otherwise goes through `CreateOne`, which ends by firing
 * `OnZangfuCreate`.
 */
#include "body/organs/zangfu_factory.h"

#include "body/organs/picker/select_scroller.h"
#include "body/organs/zangfu_select.h"
#include "engine/scene/resources.h"

namespace atlas {
namespace {

// Label and name, in the order of the rows. Apart from case, a name has to match one in `kOrgans`:
// "xiaochang" and "XiaoChang" both give the key "XIAOCHANG".
constexpr std::pair<const char*, const char*> kPickerRows[] = {
    {"肝", "gan"},  {"心", "xin"},       {"脾", "pi"},          {"肺", "fei"},
    {"肾", "shen"}, {"胆", "dan"},       {"小肠", "xiaochang"}, {"三焦", "sanjiao"},
    {"胃", "wei"},  {"大肠", "dachang"}, {"膀胱", "pangguang"},
};

// Gives each selector type a plain function of one signature, so that `NameToMaterial` can store
// the choice as a pointer.
template <class Selector>
void AddSelector(engine::SceneObject& organ) {
    organ.AddComponent<Selector>();
}

ZangfuState::Look CopyOf(ZangfuState::Look look) {
    for (auto& material : look) {
        if (material) material = material->Clone();
    }
    return look;
}

}  // namespace

ZangFuFactory& ZangFuFactory::Instance() {
    if (!*instance) *instance = engine::Templates::Instantiate(kPath).GetComponent<ZangFuFactory>();
    return **instance;
}

std::string ZangFuFactory::Key(std::string_view name) {
    std::string key(name);
    for (char& c : key) {
        // Only ASCII letters change; "Pi_Yixian" becomes "PI_YIXIAN" with its underscore kept.
        if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
    }
    return key;
}

engine::Ref<engine::SceneObject> ZangFuFactory::FindOrgan(const engine::SceneObject& root,
                                                          std::string_view name) {
    const std::string key = Key(name);
    for (const engine::Ref<engine::SceneObject>& organ : root.Children()) {
        // A doomed organ can still be among the children. Passing it over lets a new one be
        // created under the same name at once.
        if (organ->Name() == key && !organ->Doomed()) return organ;
    }
    return nullptr;
}

void ZangFuFactory::Awake() {
    for (const std::string_view organ : kOrgans) {
        const std::string name = Key(organ);
        // An organ missing from `assets` gets an empty entry here, so `mNameMaterials` still
        // covers all of `kOrgans`.
        const Assets& own = assets[name];
        // This compares text, so "Pi_Yixian" does not match and gets the plain selector.
        const auto selector =
            organ == ZANGFU_NAME_PI ? AddSelector<ZangfuSelectPI> : AddSelector<ZanfuSelect>;
        mNameMaterials[name] = {name, own.normal, own.qi, own.trans, own.model, selector};
    }
}

engine::Ref<engine::SceneObject> ZangFuFactory::GetZangfu(std::string_view name) {
    try {
        if (!mZangfu) CreateRoot();
        if (auto organ = TryGetZangfu(name)) return organ;
        // `at` throws for an unknown name, and the handler below turns that into an empty result.
        // The root has been made by then.
        return CreateOne(mNameMaterials.at(Key(name)));
    } catch (const std::exception&) {
        return nullptr;
    }
}

engine::Ref<ZangfuLiuzhuStateController> ZangFuFactory::GetZangfu(bool bCreateAllZangfu) {
    if (!mZangfu) CreateRoot();
    if (bCreateAllZangfu) CreateAll();
    return mZangfu->GetComponent<ZangfuLiuzhuStateController>();
}

engine::Ref<engine::SceneObject> ZangFuFactory::TryGetZangfu(std::string_view name) const {
    return mZangfu ? FindOrgan(*mZangfu, name) : nullptr;
}

void ZangFuFactory::DestroyZangfu() {
    if (!mZangfu) return;
    // The handler goes while the root can still supply its controller. `mZangfu` is then emptied,
    // so the next request starts a new root.
    OnZangfuCreate.Remove(GetZangfu(false), &ZangfuLiuzhuStateController::ListenOnCreate);
    engine::Destroy(std::exchange(mZangfu, nullptr));
}

void ZangFuFactory::CreateRoot() {
    mZangfu = engine::Instantiate(*root_template, engine::SceneObject::Find("Scene"));
    // Connected together with the root, before it gets its first organ, so the controller hears of
    // each one.
    OnZangfuCreate.Add(&mZangfu->AddComponent<ZangfuLiuzhuStateController>(),
                       &ZangfuLiuzhuStateController::ListenOnCreate);
}

engine::SceneObject& ZangFuFactory::CreateOne(const NameToMaterial& entry) {
    engine::SceneObject& organ = engine::Instantiate(*entry.model, mZangfu);
    organ.SetName(entry.name);
    entry.select_type(organ);
    CreateZangfuState(entry)->Attach(organ);
    // Comes last because listeners look the organ up by name and may use its selector and state.
    OnZangfuCreate.Fire(organ, entry.name);
    return organ;
}

// Exceptions from `CreateOne` reach the caller here, unlike in a request by name.
void ZangFuFactory::CreateAll() {
    for (const char* name : kOrgans) {
        if (!TryGetZangfu(name)) CreateOne(mNameMaterials.at(Key(name)));
    }
}

// This one organ gets its own clones of the materials, so changes to them do not reach the
// factory's; the others are given the factory's own.
std::shared_ptr<ZangfuState> ZangFuFactory::CreateZangfuState(const NameToMaterial& entry) {
    if (entry.name != Key(ZANGFU_NAME_XIN)) {
        return std::make_shared<ZangfuState>(entry.normal, entry.qi, entry.trans);
    }
    return std::make_shared<ZangfuState>(CopyOf(entry.normal), CopyOf(entry.qi),
                                         CopyOf(entry.trans));
}

std::vector<ZangfuSelectData>& ZangFuFactory::GetZangfuSelectData() {
    // Filled once and then handed out by reference, so the marks that the picker writes into the
    // entries last between calls.
    if (!zangfudatas.empty()) return zangfudatas;
    for (const auto& [label, name] : kPickerRows) {
        const Assets& own = assets[Key(name)];
        zangfudatas.push_back({label, name, false, own.sprite, own.sprite_selected});
    }
    return zangfudatas;
}

engine::Ref<ZangfuSelectCell> ZangFuFactory::GetZangfuSelectCell() {
    return engine::Templates::Load(kCellPath)->GetComponent<ZangfuSelectCell>();
}

engine::Ref<engine::SceneObject> ZangFuFactory::GetZangfuSelectScroller() {
    return engine::Templates::Load(kListPath);
}

}  // namespace atlas
