#pragma once

#include "annotation/hub/brush_catalogue.h"
#include "records/records.h"

/// Stored strokes: a stroke with its text, kept to be placed again in other notes.
namespace atlas {

struct BrushPreDraw {
    /// The object that it was painted on, which need not be in the scene.
    std::string ObjName;
    StrokeState stroke;
    std::string m_comment;
    bool IsContinusDraw = true;
    /// The painter's brush when the stroke was stored.
    BrushUsing m_brush_using;
};

class IBrushPreDraw {
public:
    virtual ~IBrushPreDraw() = default;

    virtual std::int64_t GUID() const = 0;
    /// Below the root of the stored strokes.
    virtual const std::string& FacePic() const = 0;
    virtual const std::string& Comment() const = 0;
    virtual const std::string& GetObjName() const = 0;
    /// Null when it cannot be read.
    virtual const BrushPreDraw* GetPreDraw() = 0;
};

class AbsBrushPreDraw;

/// One stored stroke: a folder with "<id>.png", "<id>.json" and "<id>_abbr.json".
class BrushPreDrawStorer : public IBrushPreDraw {
public:
    /// With a fresh id.
    BrushPreDrawStorer();
    explicit BrushPreDrawStorer(std::int64_t id) : m_guid(id) {}

    void Add(BrushPreDraw predraw) { brush_predraw = std::move(predraw); }
    void Add(std::shared_ptr<engine::Texture> picture) { texture = std::move(picture); }
    void Add(std::optional<StrokeEnviroment> view) { enviroment = std::move(view); }
    void AddPic(std::string relative_path);

    std::int64_t GUID() const override { return m_guid; }
    const std::string& FacePic() const override { return relative_face_file; }
    const std::string& Comment() const override { return brush_predraw.m_comment; }
    const std::string& GetObjName() const override { return brush_predraw.ObjName; }
    const BrushPreDraw* GetPreDraw() override { return &brush_predraw; }
    const std::shared_ptr<engine::Texture>& GetFacePic() const { return texture; }
    const std::optional<StrokeEnviroment>& Enviroment() const { return enviroment; }
    std::string IDStr() const { return std::to_string(m_guid); }

    static std::string JsonFileName(std::int64_t id) { return fmt::format("/{0}.json", id); }
    static std::string AbbrJsonFileName(std::int64_t id) {
        return fmt::format("/{0}_abbr.json", id);
    }
    static std::string PngFileName(std::int64_t id) { return fmt::format("/{0}.png", id); }
    static std::string Path(std::int64_t id);

    /// Throws `FileError`, and the stroke is then not listed.
    void Save();
    /// Both give null on failure; the first logs it.
    static std::shared_ptr<BrushPreDrawStorer> Load(std::int64_t id);
    static std::shared_ptr<AbsBrushPreDraw> LoadAbbrieve(std::int64_t id);

    /// Copies the shipped strokes, unless the root folder exists. A failure ends the copy and is
    /// logged.
    static void CopyPreDrawInResources();

private:
    BrushPreDraw brush_predraw;
    std::shared_ptr<engine::Texture> texture;
    std::optional<StrokeEnviroment> enviroment;
    int version = 0;
    std::string relative_face_file;
    std::int64_t m_guid;
};

/// A stored stroke's summary, which reads the rest when that is first needed.
class AbsBrushPreDraw : public IBrushPreDraw {
public:
    explicit AbsBrushPreDraw(PreDrawSummary summary) : m_summary(std::move(summary)) {}

    std::int64_t GUID() const override { return m_summary.GUID; }
    const std::string& FacePic() const override { return m_summary.FacePic; }
    const std::string& Comment() const override { return m_summary.Comment; }
    const std::string& GetObjName() const override { return m_summary.ObjName; }
    const BrushPreDraw* GetPreDraw() override;
    std::shared_ptr<BrushPreDrawStorer> GetStorer();
    std::optional<StrokeEnviroment> GetStrokeEnviroment();
    /// Needs only the picture's file.
    std::shared_ptr<engine::Texture> GetFacePic();

private:
    PreDrawSummary m_summary;
    std::shared_ptr<BrushPreDrawStorer> m_storer;
    std::optional<std::shared_ptr<engine::Texture>> m_face;
};

/// The summaries of all stored strokes, read on first use. Folders without one are left out.
class BrushPreDrawFactory {
public:
    /// Has them read anew.
    void Invalid() { m_table.reset(); }

    /// In order of their ids.
    std::vector<std::shared_ptr<AbsBrushPreDraw>> GetBrushPreDraws();
    std::shared_ptr<AbsBrushPreDraw> GetBrushPreDraw(std::int64_t id);
    std::shared_ptr<BrushPreDrawStorer> GetBrushPreDrawStorer(std::int64_t id);

private:
    using Table = std::map<std::int64_t, std::shared_ptr<AbsBrushPreDraw>>;

    Table& LoadList();

    std::optional<Table> m_table;
};

}  // namespace atlas
