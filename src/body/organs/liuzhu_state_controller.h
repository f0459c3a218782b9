#pragma once

#include <map>
#include <string>

#include "engine/scene/scene_object.h"

namespace atlas {

/// On the organ root: shows the organ of a two-hour period in its qi look, highlighted.
class ZangfuLiuzhuStateController : public engine::Component {
public:
    /// The organ clock, by period from 23:00. The heart stands in for `Xinbao`, the pericardium.
    enum class ZangfuType {
        Dan,
        Gan,
        Fei,
        Dachang,
        Wei,
        Pi,
        Xin,
        XiaoChang,
        PangGuang,
        Shen,
        Xinbao,
        Sanjiao
    };

    /// Returns the organs of earlier periods to normal, and lights that of period 0 to 11.
    void QiHua(int shiChen);
    /// Lights one more organ. One that is missing, or lit already, is logged.
    void QiHua(const std::string& name);
    /// Returns every organ that this has lit to normal.
    void ClearQi();
    static void SwitchToNormal(const engine::Ref<engine::SceneObject>& obj);

    /// Hears of each new organ from the factory.
    void ListenOnCreate(engine::SceneObject& obj, const std::string& name);
    /// Forgets a lit organ, by its upper-case name.
    void Remove(const std::string& name) { mObjsQi.erase(name); }

private:
    class ZangfuListener;

    void TryLinstenOn(engine::SceneObject& obj);
    void ListenOnZangfu(engine::SceneObject& obj, int changeto, int add, int reduce);

    std::map<std::string, engine::Ref<engine::SceneObject>> mObjsQi;
};

}  // namespace atlas
