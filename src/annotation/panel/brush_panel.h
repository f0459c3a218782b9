/*
 * Joins the two sides of the painting panel. Its controls push settings in through
 * `IDrawerMaterialSet`, and the note editor reads them back, and hears of them, through
 * `IDrawerController`. The getters answer from the fields below, while undo and the choice of
 * drawing tool go straight to their events and leave nothing stored.
 */
#pragma once

#include "annotation/panel/brush_controls.h"
#include "annotation/panel/brush_list.h"

namespace atlas {

// Named only in a reference here, so the full type is not needed.
struct BrushPreDraw;

/// The painting tool box, on the panel's own object. It keeps the settings, and tells its listeners
/// of every change.
class CommentCanvasDrawMaterialUI : public engine::Component,
                                    public IDrawerController,
                                    public IDrawerMaterialSet {
public:
    /// A new panel under the canvas, with the first brush of the first tab chosen.
    static CommentCanvasDrawMaterialUI& Create(engine::SceneObject& canvas);

    CommentCanvasDrawMaterialUI() = default;
    // This also suppresses the implicit moves, so a panel stays at one address for as long as it
    // lives.
    CommentCanvasDrawMaterialUI(const CommentCanvasDrawMaterialUI&) = delete;

    engine::Color GetPaintColor() override { return m_color_using; }
    float GetBrushSize() override { return brush_size; }
    BrushUsing GetBrush() override { return m_brush_raw; }
    // Answers with the applied type, not the requested one.
    BrushType GetBrushType() override { return m_applied.brush; }
    BrushMaterialType GetBrushMaterialType() override { return brush_material_type; }
    void Hide() override { Object().SetActive(false); }
    void Show() override { Object().SetActive(true); }
    void Destroy() override;
    void AddListener(Listener& one) override { Listen(engine::Listening::Add, one); }
    void RemoveListener(Listener& one) override { Listen(engine::Listening::Remove, one); }

    void SetBrush(const BrushUsing& brush, BrushType type, bool byuser) override;
    void SetColor(engine::Color color, BrushColorType type) override;
    void SetBrushSize(float size, BrushSizeType type) override;
    void SetBrushDir(float off, BrushDirectionType type) override;
    void TriggerUndo() override { delegate_OnUndo.Fire(); }
    void SetRedo(bool bredo) override;
    void TriggerFigController(DrawControllerType type) override { delegate_OnDrawType.Fire(type); }

private:
    // Adding and removing share one body, so that both go over the same events.
    void Listen(engine::Listening how, Listener& listener);

    struct Types {
        BrushType brush = BrushType::Brush;
        BrushColorType color = BrushColorType::Fixed;
        BrushSizeType size = BrushSizeType::Fixed;
        BrushDirectionType direction = BrushDirectionType::Zero;

        // Compares all four fields, and a field added later joins in by itself.
        bool operator==(const Types&) const = default;
    };

    void Init();
    void PostUpdate();
    void UpdateMaterial();
    void OnCurrentEdit(engine::SceneObject& obj, bool edited);
    void OnBrushPreDrawMaked(const BrushPreDraw& predraw);

    // Empty until it is emplaced, so a panel can exist before its list does.
    std::optional<BrushList2> brush_list;
    std::vector<std::unique_ptr<BrushControl>> m_controls;
    float brush_size = 1;
    // The two differ from the start, `Fixed` against `Zero` in `direction`, so a comparison made
    // before either is changed finds a difference.
    Types m_applied{.direction = BrushDirectionType::Fixed}, m_requested;
    BrushMaterialType brush_material_type = BrushMaterialType::None;
    BrushUsing m_brush_raw;
    engine::Color m_color_using = engine::colors::kWhite;
    bool m_redo = false;

    engine::Event<engine::Color, BrushColorType> delegate_OnPaintColor;
    engine::Event<float, BrushSizeType> delegate_OnBrushSize;
    engine::Event<float, BrushDirectionType> delegate_OnBrushDirection;
    engine::Event<const BrushUsing&, BrushType, bool> delegate_OnBrush;
    engine::Event<BrushMaterialType> delegate_OnMaterial;
    engine::Event<> delegate_OnUndo;
    engine::Event<bool> delegate_OnRedo;
    engine::Event<DrawControllerType> delegate_OnDrawType;
};

}  // namespace atlas
