#pragma once

#include "annotation/hub/brush_catalogue.h"
#include "records/records.h"

namespace atlas {

enum class BrushSizeType { Fixed = 0, Random = 1 };
enum class BrushColorType { Fixed = 0, Random = 1 };
enum class BrushDirectionType { Zero = 0, Fixed = 1, Random = 2, Follow = 3 };
/// What a one-finger drag does: all but `Camera` paint.
enum class DrawControllerType { Camera = 0, Pen = 1, Connect = 2, RectangleSelect = 3 };

/// The brush panel as the note editor sees it.
class IDrawerController {
public:
    class Listener {
    public:
        virtual ~Listener() = default;

        virtual void OnPaintColor(engine::Color color, BrushColorType type) = 0;
        virtual void OnBrushSize(float size, BrushSizeType type) = 0;
        virtual void OnBrushDirection(float off, BrushDirectionType type) = 0;
        /// `byuser` is false when a freshly loaded list chooses its first brush.
        virtual void OnBrush(const BrushUsing& brush, BrushType type, bool byuser) = 0;
        virtual void OnMaterial(BrushMaterialType type) = 0;
        virtual void OnUndo() = 0;
        virtual void OnRedo(bool bredo) = 0;
        virtual void OnDrawControllerType(DrawControllerType type) = 0;
    };

    virtual ~IDrawerController() = default;

    virtual engine::Color GetPaintColor() = 0;
    virtual float GetBrushSize() = 0;
    virtual BrushUsing GetBrush() = 0;
    virtual BrushType GetBrushType() = 0;
    /// `None` until a listener has been told of another.
    virtual BrushMaterialType GetBrushMaterialType() = 0;
    virtual void Hide() = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
    virtual void AddListener(Listener& listener) = 0;
    virtual void RemoveListener(Listener& listener) = 0;
};

/// The brush panel as its own controls see it.
class IDrawerMaterialSet {
public:
    virtual ~IDrawerMaterialSet() = default;

    virtual void SetBrush(const BrushUsing& brush, BrushType type, bool byuser) = 0;
    virtual void SetColor(engine::Color color, BrushColorType type) = 0;
    virtual void SetBrushSize(float size, BrushSizeType type) = 0;
    virtual void SetBrushDir(float off, BrushDirectionType type) = 0;
    virtual void TriggerUndo() = 0;
    virtual void SetRedo(bool bredo) = 0;
    virtual void TriggerFigController(DrawControllerType type) = 0;
};

}  // namespace atlas
