#pragma once

#include <string>

#include "body/organs/zangfu_state.h"
#include "input/selection/selectable.h"

namespace atlas {

/// Makes an organ selectable: outlines it through its state, and opens its menu. When the organ is
/// destroyed, it stops being selected, edited and highlighted.
class ZanfuSelect : public SelectableBase {
public:
    using SelectableBase::Selected;
    void Selected(bool show_menu, const engine::Ref<engine::SceneObject>& from) override;
    void UnSelected() override;
    void Hilight() override { Outline(true, Kind::Hilight); }
    void UnHilight() override { Outline(false, Kind::Hilight); }
    void SetEditing() override { Outline(true, Kind::Editing); }
    void CancelEditing() override { Outline(false, Kind::Editing); }

protected:
    void OnDestroy() override;

private:
    using Kind = StateOperator::HilightType;

    void Outline(bool on, Kind kind);
};

/// The selector of an organ that comes with a partner. From its start on, the partner exists and
/// takes every look and outline that the organ is given; it is destroyed with the organ.
class ZangfuSelectComposer : public ZanfuSelect {
public:
    const std::string& ComposerName() const { return composer_name; }
    void SetComposerName(std::string name) { composer_name = std::move(name); }

    using ZanfuSelect::Selected;
    void Selected(bool show_menu) override;

    /// Finds or creates the partner, unless there is one.
    void InitComposer();
    void ClearComposer();

private:
    class ComposerState;
    class ClearComposerAttacher;

    void Start() override { InitComposer(); }
    void OnDestroy() override;

    engine::Ref<engine::SceneObject> composer;
    std::shared_ptr<ComposerState> composer_state;
    std::string composer_name;
};

/// The spleen, which brings the pancreas.
class ZangfuSelectPI : public ZangfuSelectComposer {
    void Awake() override;
};

}  // namespace atlas
