#pragma once

#include "annotation/painter/comment_drawer.h"
#include "annotation/panel/drawer_controller.h"

namespace atlas {

class CommentDetail;

/// Carries the brush panel's settings to the editor's active painter, for as long as it edits.
class DrawerMaterialContainer : public engine::Tracked, public IDrawerController::Listener {
public:
    /// From a tenth of the base up to it.
    struct BrushSizeRandom : IDrawBrushSize {
        explicit BrushSizeRandom(float base) : size_base(base) {}
        float GetSize() override;
        float size_base;
    };
    struct BrushOffFixed : IDrawBrushDrection {
        explicit BrushOffFixed(float radians) : off(radians) {}
        float GetDirection(engine::Vec2, engine::Vec2) override { return off; }
        float off;
    };
    struct BrushOffRandom : IDrawBrushDrection {
        float GetDirection(engine::Vec2 last, engine::Vec2 current) override;
    };
    /// By the unsigned angle of the step from +y, and a further `off` half turns.
    struct BrushOffFollow : IDrawBrushDrection {
        explicit BrushOffFollow(float half_turns) : off(half_turns) {}
        float GetDirection(engine::Vec2 last, engine::Vec2 current) override;
        float off;
    };

    /// Brings up the brush panel, and `Destroy` takes it away.
    explicit DrawerMaterialContainer(CommentDetail& editor);
    void Destroy();
    void Hide() { m_panel->Hide(); }
    void Show() { m_panel->Show(); }

    /// Gives a painter that has just become active the present settings.
    void SetDrawerMaterial(ICommentDrawer& drawer);
    /// Takes the strategies of the painter that is being left, for the next.
    void RememberDrawMaterial(const engine::Ref<ICommentDrawerProperty>& property);

    void OnPaintColor(engine::Color color, BrushColorType type) override;
    void OnBrushSize(float size, BrushSizeType type) override;
    void OnBrushDirection(float off, BrushDirectionType type) override;
    void OnBrush(const BrushUsing& brush, BrushType type, bool byuser) override;
    void OnMaterial(BrushMaterialType type) override;
    void OnUndo() override;
    void OnRedo(bool bredo) override;
    void OnDrawControllerType(DrawControllerType type) override;

private:
    /// Empty unless the editor is editing an object.
    engine::Ref<ICommentDrawerProperty> Property() const;
    /// The active painter or, without one, the editor.
    ICommentDrawer& Drawer() const;
    void UseStoredStroke(ICommentDrawerProperty& property, const std::string& id, bool place);

    CommentDetail& This;
    engine::Ref<IDrawerController> m_panel;
    // Kept here, since the painter that had them may be gone before the next one comes.
    std::shared_ptr<IDrawBrushDrection> m_direction;
    std::shared_ptr<IDrawBrushSize> m_size;
};

}  // namespace atlas
