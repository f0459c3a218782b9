#pragma once

#include "annotation/hub/brush_catalogue.h"
#include "annotation/hub/messagers.h"
#include "engine/render/materials/material.h"
#include "engine/ui/metrics.h"
#include "records/records.h"

namespace atlas {

class AbsBrushPreDraw;
class BodyDrawOnRenderTexture;
class BrushPreDrawFactory;
class BrushPreDrawStorer;
class CommentCanvas;
class CommentCanvasDrawMaterialUI;
class DecalDrawMaterial;
class ICommentEdit;
class ICommentView;
class IDrawTextureMaterial;
class IElementMediator;
class IObjComment;
class IObjCommentStore;

/// The resource paths of the note editor's templates.
namespace comment_templates {
inline constexpr char kCanvas[] = "comment/prefab/PaintCanvas";
inline constexpr char kTitleMenu[] = "comment/prefab/TextInputStub";
inline constexpr char kBodyMenu[] = "comment/prefab/BodyTextInputStub";
inline constexpr char kOrganMenu[] = "comment/prefab/ZangfuTextInputStub";
inline constexpr char kBrushPanel[] = "comment/prefab/PanelDrawMaterial1";
inline constexpr char kBrushList[] = "comment/prefab/BrushList";
inline constexpr char kBrushCell[] = "comment/prefab/BrushListCellView";
inline constexpr char kTabList[] = "comment/prefab/BrushListHead";
inline constexpr char kTabCell[] = "comment/prefab/BrushListHeadCell";
inline constexpr char kLine[] = "comment/prefab/Line";
inline constexpr char kDot[] = "comment/prefab/StrokeButton";
inline constexpr char kTextCell[] = "comment/prefab/CommentDetailTextCell";
inline constexpr char kTextList[] = "comment/prefab/CommentDetailTextList";
inline constexpr char kTextOperator[] = "comment/prefab/CommentTextOperator";
}  // namespace comment_templates

/// The hub through which the parts of painting and notes find each other. What it only looks up or
/// makes afresh is answered here; what it keeps is `CommentFactory`'s. A resource that the package
/// lacks is null.
class ICommentFactory : public engine::Tracked {
public:
    using Template = engine::Ref<engine::SceneObject>;

    // The canvas, and what lives on it. Each is made when it is first asked for.
    virtual CommentCanvas& GetCommentCanvas() = 0;
    IElementMediator& GetElementMediator();
    CommentCanvasDrawMaterialUI& GetDrawMaterialUI();
    /// Both give the one editor.
    engine::Ref<ICommentEdit> GetCommentEditor();
    engine::Ref<ICommentView> CreateCommentView();

    virtual ICommentMessager& Messager() = 0;
    virtual ICommentUIMessager& UIMessager() = 0;

    /// The object's painter, added if it has none. Logs and gives none for what cannot be painted.
    engine::Ref<BodyDrawOnRenderTexture> AddDrawer(const engine::Ref<engine::SceneObject>& obj);
    /// An object has one for `Erase` and one for all the other types, until they are cleared.
    virtual std::shared_ptr<IDrawTextureMaterial> CreateDrawMaterial(BrushMaterialType type,
                                                                     engine::SceneObject& obj) = 0;
    virtual void ClearDrawMaterial(const engine::SceneObject& obj) = 0;
    /// Its contents are unspecified.
    std::shared_ptr<engine::RenderTexture> CreateRenderTexture(const engine::SceneObject& obj);
    /// It goes back to the pool once whatever still shows it has let go too.
    void ReleaseRenderTexture(std::shared_ptr<engine::RenderTexture>& texture) { texture.reset(); }
    std::shared_ptr<engine::Texture> GetTransparentTexture() {
        return engine::Texture::Transparent();
    }
    /// What an object without a picture shows: nothing.
    std::shared_ptr<engine::Texture> GetNullTexture() { return GetTransparentTexture(); }

    /// The overlay through which the object shows its paint. Shared: copy it before use.
    std::shared_ptr<engine::Material> GetMaterial(const engine::SceneObject& obj);
    std::shared_ptr<engine::Material> GetMaterialAtoOne();
    std::shared_ptr<engine::Material> GetRotateMaterial() { return GetDrawTextureMaterial(); }
    std::shared_ptr<engine::Material> GetDrawTextureMaterial();
    std::shared_ptr<engine::Material> GetEraseMaterial();
    std::shared_ptr<engine::Material> GetClearMaterial();
    /// Sizes are for a view 1,700 units wide; the list of texts scales them to its own.
    engine::TextStyle GetFont(CommentType type);

    Template GetFlyMenuTemplate(const engine::SceneObject& obj);
    Template GetDrawMaterialTemplate() { return Load(comment_templates::kBrushPanel); }
    Template GetBrushListTemplate() { return Load(comment_templates::kBrushList); }
    Template GetBrushListCellTemplate() { return Load(comment_templates::kBrushCell); }
    Template GetBrushListHeadTemplate() { return Load(comment_templates::kTabList); }
    Template GetBrushListHeadCellTemplate() { return Load(comment_templates::kTabCell); }
    Template GetLineTemplate() { return Load(comment_templates::kLine); }
    Template GetStrokeButtonTemplate() { return Load(comment_templates::kDot); }
    Template GetCommentDetailTextCellTemplate() { return Load(comment_templates::kTextCell); }
    Template GetCommentDetailTextListTemplate() { return Load(comment_templates::kTextList); }
    Template GetCellOperatorTemplate() { return Load(comment_templates::kTextOperator); }

    const std::vector<BrushListHeadDesc>& GetBrushListHeadDescs() { return BrushCatalogue::Tabs(); }
    virtual BrushDescs GetBrushDescLists(BrushListType tab) = 0;
    /// `path` is a resource path or the id of a stored stroke.
    BrushUsing GetBrush(const std::string& path);
    BrushUsing GetEraseBrush() { return GetBrush("Textures/Comment/brush/Brush1"); }

    /// For a new note, and for the existing one of that id, of which nothing is read yet.
    StorerPtr CreateCommentStorer();
    StorerPtr CreateCommentStorer(std::string id);
    std::shared_ptr<IObjCommentStore> CreateObjCommentStorer(
        const std::shared_ptr<IObjComment>& live);
    std::shared_ptr<IObjComment> CreateObjComment(const std::shared_ptr<IObjCommentStore>& stored);

    // Stored strokes. An id that names none, or a damaged one, gives null.
    virtual BrushPreDrawFactory& GetBrushPreDrawFactory() = 0;
    std::shared_ptr<BrushPreDrawStorer> CreateBrushPreDrawStorer();
    std::shared_ptr<BrushPreDrawStorer> GetPreDrawStorer(std::int64_t id);
    /// Read from its folder; `GetPreDrawStroke` asks the table.
    std::shared_ptr<AbsBrushPreDraw> CreateBrushPreDraw(std::int64_t id);
    std::shared_ptr<AbsBrushPreDraw> GetPreDrawStroke(std::string_view id);
    BrushUsing GetStrokeBrushFace(const std::string& id);
    void InvalidPreDrawBrushes();

private:
    static Template Load(const char* path);
};

/// The installed hub. Throws before the note button has woken.
ICommentFactory& Hub();

/// The one hub of the run. Making it registers the templates and materials of the note editor.
class CommentFactory : public ICommentFactory {
public:
    static CommentFactory& Instance();
    CommentFactory();
    ~CommentFactory() override;

    void SetPaintCanvasTemplate(Template canvas) { m_paint_canvas_template = std::move(canvas); }

    CommentCanvas& GetCommentCanvas() override;
    ICommentMessager& Messager() override { return messager; }
    ICommentUIMessager& UIMessager() override { return uimessager; }
    std::shared_ptr<IDrawTextureMaterial> CreateDrawMaterial(BrushMaterialType type,
                                                             engine::SceneObject& obj) override;
    void ClearDrawMaterial(const engine::SceneObject& obj) override;
    BrushDescs GetBrushDescLists(BrushListType tab) override;
    BrushPreDrawFactory& GetBrushPreDrawFactory() override { return *m_predraw_factory; }

private:
    /// By the object's life, which unlike its address is never another's.
    using DrawMaterials = std::map<std::shared_ptr<void>, std::shared_ptr<DecalDrawMaterial>>;

    Template m_paint_canvas_template;
    engine::Ref<CommentCanvas> m_paint_canvas;
    BrushCatalogue m_catalogue;
    std::unique_ptr<BrushPreDrawFactory> m_predraw_factory;
    DrawMaterials m_obj_material, m_obj_material_eraser;
    ICommentMessager messager;
    ICommentUIMessager uimessager;
};

}  // namespace atlas
