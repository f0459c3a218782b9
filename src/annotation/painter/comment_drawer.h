#pragma once

#include "annotation/decal/draw_material.h"
#include "annotation/hub/brush_catalogue.h"

namespace atlas {

class IBrushPreDraw;
class IObjComment;

enum class CommentDrawerMode { None = 0, Drawing = 1, Showing = 2 };

/// Chooses each dab's size.
class IDrawBrushSize {
public:
    virtual ~IDrawBrushSize() = default;
    virtual float GetSize() = 0;
};

/// Chooses each dab's angle, in radians, from its pixel and that of the dab before it, which for a
/// stroke's first is zero.
class IDrawBrushDrection {
public:
    virtual ~IDrawBrushDrection() = default;
    virtual float GetDirection(engine::Vec2 last, engine::Vec2 current) = 0;
};

/// A painter's brush settings. A null strategy means the fixed size, or no turn.
class ICommentDrawerProperty {
public:
    virtual ~ICommentDrawerProperty() = default;

    virtual engine::Color PaintColor() const = 0;
    virtual void SetPaintColor(engine::Color color) = 0;
    /// The edge of a dab, in world units. Setting it drops the size strategy.
    virtual float BrushSize() const = 0;
    virtual void SetBrushSize(float size) = 0;
    virtual const BrushUsing& Brush() const = 0;
    virtual void SetBrush(BrushUsing brush) = 0;
    /// Off for stamps, which keep their distance.
    virtual void SetIsContinusDraw(bool continuous) = 0;
    virtual void SetDrawTextureMaterial(BrushMaterialType type) = 0;
    virtual void SetDrawBrushDrection(std::shared_ptr<IDrawBrushDrection> direction) = 0;
    virtual void SetDrawBrushSize(std::shared_ptr<IDrawBrushSize> size) = 0;
    virtual std::shared_ptr<IDrawTextureMaterial> GetDrawTextureMaterial() const = 0;
    virtual std::shared_ptr<IDrawBrushDrection> GetDrawBrushDrection() const = 0;
    virtual std::shared_ptr<IDrawBrushSize> GetDrawBrushSize() const = 0;
};

/// What the note editor asks of the painter of one object.
class ICommentDrawer {
public:
    static constexpr int kNoStroke = -1;

    virtual ~ICommentDrawer() = default;

    virtual bool Dirty() const = 0;
    virtual engine::Ref<ICommentDrawerProperty> GetProperty() = 0;
    bool Equal(const ICommentDrawer* obj) const { return obj == this; }
    /// Whether a replay is running. After `Stop` it runs on until the picture is whole again.
    virtual bool Busy() const = 0;
    virtual void Stop() = 0;
    virtual engine::SceneObject& GameObj() const = 0;
    virtual CommentDrawerMode Mode() const = 0;

    /// A step of a drag, and its end. Both go by the live pointer, and tell whether that is on the
    /// object while it is being drawn on; `pos` only places the menu.
    virtual bool DrawAt(engine::Vec2 pos) = 0;
    virtual bool OneStrokeDrawed(engine::Vec2 pos) = 0;
    virtual void Undo() = 0;
    /// True gives the replaying stroke, or else the last one, the present brush for good. False
    /// ends that for the replay.
    virtual void Redo(bool bredo) = 0;

    virtual void SwitchToShow() = 0;
    virtual void SwitchToEdit() = 0;
    virtual void Destroy() = 0;

    /// The object's part of the note. A comment that is set may be null.
    virtual std::shared_ptr<IObjComment> GetComment() = 0;
    virtual void SetComment(std::shared_ptr<IObjComment> comment) = 0;
    virtual void Init(std::shared_ptr<IObjComment> comment, CommentDrawerMode mode) = 0;
    /// Places a stored stroke where it was painted, once no replay runs. Gives its element id, or
    /// `kNoStroke` for one that is unreadable or another object's.
    virtual int AddStroke(IBrushPreDraw& predraw) = 0;
};

}  // namespace atlas
