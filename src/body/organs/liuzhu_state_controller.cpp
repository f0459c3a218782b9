/*
 * Lights the organ that belongs to a period and remembers it by name, so that the next period can
 * undo it. The numbered QiHua clears the earlier organs and hands a name to the other overload,
 * which sets the qi look and the highlight. A small listener on each created organ takes its entry
 * out of the map when the organ is destroyed.
 */
#include "body/organs/liuzhu_state_controller.h"

#include "body/organs/zangfu_factory.h"
#include "input/selection/selector_manager.h"
#include "shell/services/singleton.h"

namespace atlas {
namespace {

/// By `ZangfuType`.
constexpr const char* kTypeNames[] = {"Dan",       "Gan",  "Fei",    "Dachang",
                                      "Wei",       "Pi",   "Xin",    "XiaoChang",
                                      "PangGuang", "Shen", "Xinbao", "Sanjiao"};

}  // namespace

/// Has the controller forget its organ when that is destroyed.
class ZangfuLiuzhuStateController::ZangfuListener : public engine::Component {
public:
    ZangfuListener(ZangfuLiuzhuStateController& controller, std::string organ)
        : name(std::move(organ)), This(controller) {}

private:
    void OnDestroy() override {
        // The controller may be gone before the organ, and then there is no map to update.
        if (This) This->Remove(name);
    }

    std::string name;
    engine::Ref<ZangfuLiuzhuStateController> This;
};

void ZangfuLiuzhuStateController::QiHua(int shiChen) {
    const bool known = shiChen >= 0 && shiChen < std::ssize(kTypeNames);
    // A number outside the table becomes its own name: 6 gives "Xin", but 12 gives "12". Period 10
    // is "Xinbao" in the log and is swapped for the heart below.
    const std::string name = known ? kTypeNames[shiChen] : std::to_string(shiChen);
    engine::LogError("Qihua {}", name);
    ClearQi();
    QiHua(ZangfuType(shiChen) == ZangfuType::Xinbao ? ZangFuFactory::ZANGFU_NAME_XIN : name);
}

void ZangfuLiuzhuStateController::QiHua(const std::string& name) {
    try {
        const engine::Ref<engine::SceneObject> organ = ZangFuFactory::FindOrgan(Object(), name);
        StateOperator::Of(*organ)->SetQihua(true);
        Singleton<ISelectorManger>::Instance()->Hilight(organ);
        // The key is the object's own name and not the argument, because the listener passes that
        // same name to Remove.
        if (!mObjsQi.emplace(organ->Name(), organ).second)
            engine::LogError("{} is lit already", name);
    } catch (const std::exception& error) {
        engine::LogError("{} cannot be lit: {}", name, error.what());
    }
}

void ZangfuLiuzhuStateController::ClearQi() {
    // The map is emptied before the loop, so a Remove that happens during it cannot invalidate the
    // iteration.
    for (const auto& [name, organ] : std::exchange(mObjsQi, {})) SwitchToNormal(organ);
}

void ZangfuLiuzhuStateController::SwitchToNormal(const engine::Ref<engine::SceneObject>& obj) {
    if (!obj || !obj->GetComponent<ZangfuState::Attcher>()) return;
    StateOperator::Of(*obj)->SetNormal();
    Singleton<ISelectorManger>::Instance()->UnHilight(obj);
}

void ZangfuLiuzhuStateController::ListenOnCreate(engine::SceneObject& obj, const std::string&) {
    TryLinstenOn(obj);
    engine::LogError("ListenOnCreate {}", obj.Name());
    StateOperator::Of(obj)->AddListener({this, &ZangfuLiuzhuStateController::ListenOnZangfu});
}

void ZangfuLiuzhuStateController::TryLinstenOn(engine::SceneObject& obj) {
    // The check keeps one listener on an organ even if it is announced twice.
    if (!obj.GetComponent<ZangfuListener>()) obj.AddComponent<ZangfuListener>(*this, obj.Name());
}

void ZangfuLiuzhuStateController::ListenOnZangfu(engine::SceneObject& obj, int, int, int) {
    engine::LogError("ListenOnZangfu {}", obj.Name());
}

}  // namespace atlas
