#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/materials/texture.h"

namespace atlas {

enum class BrushType {
    /// Dabs keep their distance.
    Stamp = 0,
    /// A dab at every step of a drag.
    Brush = 1,
    Erase = 2,
    /// A stored stroke.
    Stroke = 3,
};

enum class BrushListType {
    Brush = 0,
    Tea = 1,
    Stamp = 2,
    Body = 3,
    Herb = 4,
    Food = 5,
    Eraser = 6,
    SixYing = 7,
    WuXing = 8,
    MaiBo = 9,
    PreDraw = 10,
};

/// A brush in use.
struct BrushUsing {
    /// Null if it could not be loaded; such a brush paints nothing.
    std::shared_ptr<engine::Texture> brush;
    /// A resource path, or the id of the stored stroke whose picture this is.
    std::string id;

    const std::string& Path() const { return id; }
    void ReLoadBrush();
};

struct BrushDesc {
    /// A resource path or, for a stored stroke, its id.
    std::string path;
    std::string name;
    BrushType type = BrushType::Brush;
};
using BrushDescs = std::vector<BrushDesc>;

/// A tab of the brush panel.
struct BrushListHeadDesc {
    std::string button_name;
    BrushListType type = BrushListType::Brush;
    std::string button_label;
};

/// The brushes that ship with the app.
class BrushCatalogue {
public:
    BrushCatalogue();

    static const std::vector<BrushListHeadDesc>& Tabs();
    /// A tab without a list of its own gets the default one. Throws `FileError` when the tab's
    /// list file is missing.
    const BrushDescs& Of(BrushListType tab);

    /// One entry for each line such as "name_2.png"; a line without a dot is passed over.
    static BrushDescs ParseList(std::string_view text, const std::string& prefix, BrushType type);

private:
    std::map<BrushListType, BrushDescs> m_lists;
    BrushDescs m_brush_Default;
};

}  // namespace atlas
