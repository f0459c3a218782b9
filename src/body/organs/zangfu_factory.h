#pragma once

#include <map>
#include <string>
#include <vector>

#include "body/organs/liuzhu_state_controller.h"
#include "body/organs/zangfu_state.h"
#include "engine/ui/canvas/image.h"

namespace atlas {

class ZangfuSelectCell;

/// One row of the organ picker.
struct ZangfuSelectData {
    std::string label;
    /// In lower case.
    std::string name;
    /// Whether the organ exists, as far as the picker knows.
    bool is_selected = false;
    engine::Sprite background, check_mark;
};

/// Creates the fifteen organs on demand, under one root below "Scene". Names may come in any case;
/// an organ's object is named in upper case. An organ that is being destroyed counts as absent.
class ZangFuFactory : public engine::Component {
public:
    static constexpr char kPath[] = "prefabs/ZangFuMaterialFactory";
    static constexpr char kCellPath[] = "body/prefab/BodySelectCellView";
    static constexpr char kListPath[] = "body/prefab/BodySelectList";

    static constexpr char ZANGFU_NAME_DACHANG[] = "Dachang", ZANGFU_NAME_DAN[] = "Dan",
                          ZANGFU_NAME_FEI[] = "Fei", ZANGFU_NAME_GAN[] = "Gan",
                          ZANGFU_NAME_JUJUEJI[] = "Jujueji", ZANGFU_NAME_PANGGUANG[] = "PangGuang",
                          ZANGFU_NAME_PI[] = "Pi", ZANGFU_NAME_PI_YIXIAN[] = "Pi_Yixian",
                          ZANGFU_NAME_SHE[] = "She", ZANGFU_NAME_SANJIAO[] = "Sanjiao",
                          ZANGFU_NAME_SHEN[] = "Shen", ZANGFU_NAME_WEI[] = "Wei",
                          ZANGFU_NAME_XIAOCHANG[] = "XiaoChang", ZANGFU_NAME_XIN[] = "Xin",
                          ZANGFU_NAME_ZUI[] = "Zui";
    /// In the order in which they are created.
    static constexpr const char* kOrgans[] = {
        ZANGFU_NAME_DACHANG,   ZANGFU_NAME_DAN,       ZANGFU_NAME_FEI,  ZANGFU_NAME_GAN,
        ZANGFU_NAME_JUJUEJI,   ZANGFU_NAME_PANGGUANG, ZANGFU_NAME_PI,   ZANGFU_NAME_PI_YIXIAN,
        ZANGFU_NAME_SHE,       ZANGFU_NAME_SANJIAO,   ZANGFU_NAME_SHEN, ZANGFU_NAME_WEI,
        ZANGFU_NAME_XIAOCHANG, ZANGFU_NAME_XIN,       ZANGFU_NAME_ZUI};

    /// What the factory's template holds for one organ.
    struct Assets {
        ZangfuState::Look normal, qi, trans;
        engine::Ref<engine::SceneObject> model;
        /// Its pictures in the picker: while it is absent, and while it exists.
        engine::Sprite sprite, sprite_selected;
    };

    /// By upper-case name.
    std::map<std::string, Assets> assets;
    engine::Ref<engine::SceneObject> root_template;

    /// With each new organ and its name, once it has its selector and state.
    engine::Event<engine::SceneObject&, const std::string&> OnZangfuCreate;

    /// Made from the template at `kPath` when the scene has none.
    static ZangFuFactory& Instance();
    /// The name in upper case.
    static std::string Key(std::string_view name);
    /// The living direct child of `root` with that name, in any case; empty when there is none.
    static engine::Ref<engine::SceneObject> FindOrgan(const engine::SceneObject& root,
                                                      std::string_view name);

    /// Creates the organ when it is missing. Empty for an unknown name, and on any failure.
    engine::Ref<engine::SceneObject> GetZangfu(std::string_view name);
    /// Keeps a literal from being taken for the flag below.
    engine::Ref<engine::SceneObject> GetZangfu(const char* name) {
        return GetZangfu(std::string_view(name));
    }
    /// The controller on the root, which is created when it is missing.
    engine::Ref<ZangfuLiuzhuStateController> GetZangfu(bool bCreateAllZangfu);
    /// Creates nothing.
    engine::Ref<engine::SceneObject> TryGetZangfu(std::string_view name) const;
    /// The root with all organs.
    void DestroyZangfu();

    /// The same eleven entries at every call.
    std::vector<ZangfuSelectData>& GetZangfuSelectData();
    static engine::Ref<ZangfuSelectCell> GetZangfuSelectCell();
    static engine::Ref<engine::SceneObject> GetZangfuSelectScroller();

private:
    struct NameToMaterial {
        std::string name;
        ZangfuState::Look normal, qi, trans;
        engine::Ref<engine::SceneObject> model;
        /// Adds the organ's selector.
        void (*select_type)(engine::SceneObject& organ);
    };

    void Awake() override;
    void CreateRoot();
    engine::SceneObject& CreateOne(const NameToMaterial& entry);
    void CreateAll();
    static std::shared_ptr<ZangfuState> CreateZangfuState(const NameToMaterial& entry);

    static inline engine::Static<engine::Ref<ZangFuFactory>> instance;

    std::map<std::string, NameToMaterial> mNameMaterials;
    engine::Ref<engine::SceneObject> mZangfu;
    std::vector<ZangfuSelectData> zangfudatas;
};

}  // namespace atlas
