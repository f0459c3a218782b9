#pragma once

#include <span>

#include "annotation/painter/comment_drawer.h"
#include "annotation/painter/repeater.h"
#include "annotation/strokes/strokes.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"

namespace atlas {

/// The painter: all that one object, the skin or an organ, has in the open note. That is its paint
/// texture, which it shows through a surplus material, its strokes and their texts. It works on a
/// hidden object too, but replays only on a shown one.
class BodyDrawOnRenderTexture : public engine::Component,
                                public ICommentDrawer,
                                public ICommentDrawerProperty {
public:
    /// Something to do to the object for as long as it is painted.
    class IAdditonalStateSetup {
    public:
        virtual ~IAdditonalStateSetup() = default;
        virtual void Setup() = 0;
        virtual void Restore() = 0;
    };

    /// Turns a hit into a pixel of the paint texture, and has the dab drawn.
    class IDrawHitPoint2XYStrategy {
    public:
        explicit IDrawHitPoint2XYStrategy(BodyDrawOnRenderTexture& painter) : This(painter) {}
        virtual ~IDrawHitPoint2XYStrategy() = default;
        virtual void DrawAt(const engine::RayHit& hit) = 0;

    protected:
        BodyDrawOnRenderTexture& This;
    };
    /// For an unwrap that both halves of the object share: each gets half of the texture.
    struct BodyDraw : IDrawHitPoint2XYStrategy {
        using IDrawHitPoint2XYStrategy::IDrawHitPoint2XYStrategy;
        void DrawAt(const engine::RayHit& hit) override;
    };
    /// By the second texture coordinates.
    struct BodyDraw2 : IDrawHitPoint2XYStrategy {
        using IDrawHitPoint2XYStrategy::IDrawHitPoint2XYStrategy;
        void DrawAt(const engine::RayHit& hit) override;
    };
    /// By the first.
    struct ZangfuDraw : IDrawHitPoint2XYStrategy {
        using IDrawHitPoint2XYStrategy::IDrawHitPoint2XYStrategy;
        void DrawAt(const engine::RayHit& hit) override;
    };

    class BodyFlyMenu;
    class SubCommentShow;

    /// The object is being destroyed; this is its part of the note.
    engine::Event<std::shared_ptr<IObjComment>> object_removed;

    BodyDrawOnRenderTexture() = default;
    BodyDrawOnRenderTexture(const BodyDrawOnRenderTexture&) = delete;

    bool Dirty() const override { return m_dirty; }
    engine::Ref<ICommentDrawerProperty> GetProperty() override { return this; }
    bool Busy() const override { return m_repeater.Repeating(); }
    void Stop() override;
    engine::SceneObject& GameObj() const override { return Object(); }
    CommentDrawerMode Mode() const override { return m_mode; }
    bool DrawAt(engine::Vec2 pos) override;
    bool OneStrokeDrawed(engine::Vec2 pos) override;
    void Undo() override;
    void Redo(bool bredo) override;
    void SwitchToShow() override;
    void SwitchToEdit() override;
    /// Leaves the object as it was before `Init`, and ends at once.
    void Destroy() override;
    std::shared_ptr<IObjComment> GetComment() override;
    void SetComment(std::shared_ptr<IObjComment> comment) override;
    void Init(std::shared_ptr<IObjComment> comment, CommentDrawerMode mode) override;
    int AddStroke(IBrushPreDraw& predraw) override;

    engine::Color PaintColor() const override { return m_color; }
    void SetPaintColor(engine::Color color) override { m_color = color; }
    float BrushSize() const override { return m_size; }
    void SetBrushSize(float size) override;
    const BrushUsing& Brush() const override { return m_brush; }
    void SetBrush(BrushUsing brush) override { m_brush = std::move(brush); }
    void SetIsContinusDraw(bool continuous) override { m_is_continue_draw = continuous; }
    void SetDrawTextureMaterial(BrushMaterialType type) override;
    void SetDrawTextureMaterial(std::shared_ptr<IDrawTextureMaterial> material);
    void SetDrawBrushDrection(std::shared_ptr<IDrawBrushDrection> direction) override {
        m_draw_direction = std::move(direction);
    }
    void SetDrawBrushSize(std::shared_ptr<IDrawBrushSize> size) override {
        m_draw_brush_size = std::move(size);
    }
    std::shared_ptr<IDrawTextureMaterial> GetDrawTextureMaterial() const override {
        return m_draw_material;
    }
    std::shared_ptr<IDrawBrushDrection> GetDrawBrushDrection() const override {
        return m_draw_direction;
    }
    std::shared_ptr<IDrawBrushSize> GetDrawBrushSize() const override { return m_draw_brush_size; }
    /// Keeps the size strategy.
    void SetSize_(float size);

    void SetXYStrategy(std::unique_ptr<IDrawHitPoint2XYStrategy> strategy) {
        m_point2XYStrategy = std::move(strategy);
    }
    void AddAddiontionalSetup(IAdditonalStateSetup& additonal_setup);
    void RemoveAddiontionalSetup(IAdditonalStateSetup& additonal_setup);

    /// Ends any replay inside the call, with the picture whole and waiting strokes placed.
    void FinishReplay();
    /// Announces the first change since the note was opened or saved. Without `bforce`, only
    /// while drawing.
    void MarkDirty(bool bforce);
    void MarkSaved() { m_dirty = false; }
    /// For an object that is being destroyed: fires `object_removed`, and takes its dots and rows
    /// off the canvas. Their links stay.
    void LeaveWithObject();
    /// A copy in memory of what the overlay shows; null if that is nothing.
    std::shared_ptr<engine::Texture> DumpRT() const;
    const Strokes& GetStrokes() const { return m_strokes; }

    // For its strokes and dabs.
    void Draw(const OneDrawParameter& dab);
    OneDrawParameter GetOneDrawParameter(int x, int y, engine::Vec3 point, engine::Vec3 normal,
                                         engine::Vec2 lastpoint);
    void TryReapteStroke();
    void OneStrokeRepeateCancel() { m_repeater.OneStrokeRepeateCancel(); }
    void Delete(Stroke& s);
    /// Asks the user for a text for the stroke.
    void DoStrokeTextInput(Stroke& s);
    /// The stroke's earlier text, if it has one, stays in the list without a link.
    void DoTextInput(Stroke& s, const std::string& text);
    /// For the newest stroke, if there is one.
    void DoTextInput(const std::string& text);

private:
    friend class Repeater;
    using DoAfterStop = engine::Action;

    void OnEnable() override;
    void OnDisable() override { FinishReplay(); }
    void OnDestroy() override { LeaveWithObject(); }

    std::optional<engine::RayHit> HitUnderPointer() const;
    void DrawBrushByUser(engine::IVec2 pixel);
    std::optional<OneBrushPoint> CreateOnePoint(engine::IVec2 pixel);
    void DrawImageBuUser(engine::IVec2 pixel);

    /// Whether a replay was running, and has left the picture unfinished.
    bool CancelReplay();
    void RedrawFromStrokes();
    void WaitStop(DoAfterStop func);
    engine::Routine RunOnceStopped();
    void RunWaiting();

    void SetupMaterial();
    void RestoreMaterial();
    void Show(const std::shared_ptr<engine::Texture>& texture);
    /// Makes the render texture if need be, and fills it with `texture` or, for null, clears it.
    /// With `delay`, a cleared one is not shown until `SetRTToMaterial`.
    void ReloadRTWithInitTexture_(const std::shared_ptr<engine::Texture>& texture, bool delay);
    void SetRTToMaterial() { Show(m_rt); }
    /// The texture was cleared (`clear`), or took paint that may lie anywhere.
    void ForgetPainted(bool clear);
    void AddPainted(std::span<const std::uint32_t> faces);
    /// Draws the overlay over the painted triangles alone while it shows the texture that they
    /// were counted in, and over the whole object otherwise.
    void LimitOverlay();
    void LoadMaterialWithTexture(std::shared_ptr<engine::Texture> texture);
    void DestroyRt();
    void LoadTexts(const std::vector<SSubComment>& records);
    void Release();

    engine::Color m_color = engine::colors::kClear;
    bool m_dirty = false;
    /// Always there while drawing; while showing, only once a replay has made it.
    std::shared_ptr<engine::RenderTexture> m_rt;
    BrushUsing m_brush;
    float m_size = 1;
    std::shared_ptr<engine::Texture> m_show_texture;
    CommentDrawerMode m_mode = CommentDrawerMode::None;
    /// This object's own copy; null before `Init` and after the end.
    std::shared_ptr<engine::Material> m_overlay;
    /// Three vertex indices for each triangle of the mesh that the paint in `m_rt` may cover, which
    /// saves the overlay drawing the whole object; null when that is not known.
    std::shared_ptr<std::vector<std::uint32_t>> m_painted;
    /// By the triangles' places in the mesh's list: whether `m_painted` holds it.
    std::vector<bool> m_painted_faces;
    engine::Event<> delegate_AdditionSetup, delegate_DelegateRestore;
    std::unique_ptr<IDrawHitPoint2XYStrategy> m_point2XYStrategy;
    engine::RayHit m_current_hit;
    engine::Vec3 m_last_point;
    /// Between stamps, in world x and y.
    float m_distance_min = 10;
    Strokes m_strokes{*this};
    Repeater m_repeater{*this};
    std::vector<DoAfterStop> m_waiting;
    std::shared_ptr<IDrawTextureMaterial> m_draw_material;
    std::shared_ptr<IDrawBrushDrection> m_draw_direction;
    std::shared_ptr<IDrawBrushSize> m_draw_brush_size;
    bool m_has_old_comment = false;
    std::vector<std::shared_ptr<SubCommentShow>> m_subcomments;
    bool m_is_continue_draw = true;
};

}  // namespace atlas
