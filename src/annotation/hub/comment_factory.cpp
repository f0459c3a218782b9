#include "annotation/hub/comment_factory.h"

#include "annotation/canvas/canvas_templates.h"
#include "annotation/canvas/comment_canvas.h"
#include "annotation/decal/decal_factory.h"
#include "annotation/editor/ask_text_input.h"
#include "annotation/editor/comment_detail.h"
#include "annotation/links/element_mediator.h"
#include "annotation/painter/body_painter.h"
#include "annotation/panel/panel_templates.h"
#include "annotation/store/brush_predraw.h"
#include "annotation/store/comment_storer.h"
#include "engine/core/text.h"
#include "engine/scene/resources.h"
#include "records/dab.h"
#include "shell/services/singleton.h"
#include "shell/services/tavelin_names.h"

namespace atlas {
namespace {

constexpr char kBodyOverlay[] = "material/Comment/BodyPaint";
constexpr char kOrganOverlay[] = "material/Comment/Zangfu";
constexpr char kAlphaToOne[] = "material/Comment/AtoOne";
constexpr char kRotate[] = "comment/material/TextureRotate";
constexpr char kErase[] = "comment/material/TextureRotateErase";
constexpr char kClear[] = "comment/material/Clear";
constexpr char kTitleFont[] = "Fonts/SIMFANG", kContentFont[] = "Fonts/STSONG",
               kOtherFont[] = "Fonts/SIMKAI";

void RegisterMaterial(const char* path, const char* shader, void (*set_up)(Material&) = nullptr) {
    Resources::Register<Material>(path, [=] {
        auto material = Material::Create(shader);
        if (set_up) set_up(*material);
        return material;
    });
}

void RegisterResources() {
    RegisterMaterial(kOrganOverlay, "paint/overlay");
    RegisterMaterial(kBodyOverlay, "paint/overlay", [](Material& m) {
        m.SetKeyword("SECOND_UV", true);
        // Over the organs' paint, and still under the labels.
        m.SetQueue(m.Queue() + 1);
    });
    RegisterMaterial(kRotate, "paint/stamp");
    RegisterMaterial(kErase, "paint/stamp", [](Material& m) {
        m.SetBlend({BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha});
    });
    RegisterMaterial(kClear, "paint/fill");
    RegisterMaterial(kAlphaToOne, "paint/fill", [](Material& m) {
        m.SetMainColor({1, 1, 1, 0});
        m.SetVector("_Offset", {0, 0, 0, 1});
    });
    for (const auto& [path, font] :
         {std::pair{kTitleFont, Font::Kai}, {kContentFont, Font::Sans}, {kOtherFont, Font::Kai}}) {
        Resources::Register<Font>(path, [font = font] { return std::make_shared<Font>(font); });
    }
    RegisterCanvasTemplates();
    RegisterBrushPanelTemplates();
    RegisterTextMenuTemplates();
}

bool IsBody(const SceneObject& obj) {
    return obj.Name() == TavelinNames::BODY_NAME;
}

CommentDetail& EditorOn(CommentCanvas& canvas) {
    if (const auto editor = canvas.GetComponent<CommentDetail>()) return *editor;
    return canvas.Object().AddComponent<CommentDetail>(Ref<ICommentTextView>(canvas));
}

}  // namespace

ICommentFactory& Hub() {
    return *Singleton<ICommentFactory>::Instance();
}

IElementMediator& ICommentFactory::GetElementMediator() {
    return GetCommentCanvas().GetCommentElementMediator();
}

CommentCanvasDrawMaterialUI& ICommentFactory::GetDrawMaterialUI() {
    return GetCommentCanvas().GetDrawMaterialUI();
}

Ref<ICommentEdit> ICommentFactory::GetCommentEditor() {
    return EditorOn(GetCommentCanvas());
}

Ref<ICommentView> ICommentFactory::CreateCommentView() {
    return EditorOn(GetCommentCanvas());
}

Ref<BodyDrawOnRenderTexture> ICommentFactory::AddDrawer(const Ref<SceneObject>& obj) {
    using Painter = BodyDrawOnRenderTexture;
    if (!obj || obj->Name().empty() || !obj->GetComponent<MeshRenderer>()) {
        LogError("AddDrawer: \"{}\" cannot be painted", obj ? obj->Name() : "");
        return nullptr;
    }
    if (auto painter = obj->GetComponent<Painter>()) return painter;
    Painter& painter = obj->AddComponent<Painter>();
    if (IsBody(*obj)) {
        painter.SetXYStrategy(std::make_unique<Painter::BodyDraw2>(painter));
    } else {
        painter.SetXYStrategy(std::make_unique<Painter::ZangfuDraw>(painter));
    }
    return painter;
}

std::shared_ptr<RenderTexture> ICommentFactory::CreateRenderTexture(const SceneObject&) {
    return RenderTexture::Temporary(kPaintSide, kPaintSide, {.antialiased = false});
}

std::shared_ptr<Material> ICommentFactory::GetMaterial(const SceneObject& obj) {
    return Resources::Load<Material>(IsBody(obj) ? kBodyOverlay : kOrganOverlay);
}

std::shared_ptr<Material> ICommentFactory::GetMaterialAtoOne() {
    return Resources::Load<Material>(kAlphaToOne);
}

std::shared_ptr<Material> ICommentFactory::GetDrawTextureMaterial() {
    return Resources::Load<Material>(kRotate);
}

std::shared_ptr<Material> ICommentFactory::GetEraseMaterial() {
    return Resources::Load<Material>(kErase);
}

std::shared_ptr<Material> ICommentFactory::GetClearMaterial() {
    return Resources::Load<Material>(kClear);
}

TextStyle ICommentFactory::GetFont(CommentType type) {
    if (type == CommentType::Content) return {*Resources::Require<Font>(kContentFont), 50};
    if (type == CommentType::Title) return {*Resources::Require<Font>(kTitleFont), 80};
    return {*Resources::Require<Font>(kOtherFont), 20};
}

ICommentFactory::Template ICommentFactory::GetFlyMenuTemplate(const SceneObject& obj) {
    if (obj.Name() == TavelinNames::COMMENT_DETAIL_OBJ) return Load(comment_templates::kTitleMenu);
    return Load(IsBody(obj) ? comment_templates::kBodyMenu : comment_templates::kOrganMenu);
}

ICommentFactory::Template ICommentFactory::Load(const char* path) {
    return Templates::Load(path);
}

BrushUsing ICommentFactory::GetBrush(const std::string& path) {
    if (ParseInt64(path)) return GetStrokeBrushFace(path);
    BrushUsing brush{.id = path};
    brush.ReLoadBrush();
    return brush;
}

StorerPtr ICommentFactory::CreateCommentStorer() {
    return std::make_shared<CommentStorerJson>();
}

StorerPtr ICommentFactory::CreateCommentStorer(std::string id) {
    return std::make_shared<CommentStorerJson>(std::move(id));
}

std::shared_ptr<IObjCommentStore> ICommentFactory::CreateObjCommentStorer(
    const std::shared_ptr<IObjComment>& live) {
    return std::make_shared<ObjCommentStoreJson>(live);
}

std::shared_ptr<IObjComment> ICommentFactory::CreateObjComment(
    const std::shared_ptr<IObjCommentStore>& stored) {
    return std::make_shared<ObjCommentStoreJson>(stored);
}

std::shared_ptr<BrushPreDrawStorer> ICommentFactory::CreateBrushPreDrawStorer() {
    return std::make_shared<BrushPreDrawStorer>();
}

std::shared_ptr<BrushPreDrawStorer> ICommentFactory::GetPreDrawStorer(std::int64_t id) {
    return GetBrushPreDrawFactory().GetBrushPreDrawStorer(id);
}

std::shared_ptr<AbsBrushPreDraw> ICommentFactory::CreateBrushPreDraw(std::int64_t id) {
    return BrushPreDrawStorer::LoadAbbrieve(id);
}

std::shared_ptr<AbsBrushPreDraw> ICommentFactory::GetPreDrawStroke(std::string_view id) {
    const auto number = ParseInt64(id);
    return number ? GetBrushPreDrawFactory().GetBrushPreDraw(*number) : nullptr;
}

BrushUsing ICommentFactory::GetStrokeBrushFace(const std::string& id) {
    const auto stroke = GetPreDrawStroke(id);
    return {stroke ? stroke->GetFacePic() : nullptr, id};
}

void ICommentFactory::InvalidPreDrawBrushes() {
    GetBrushPreDrawFactory().Invalid();
}

CommentFactory& CommentFactory::Instance() {
    static Static<CommentFactory> instance;
    return *instance;
}

CommentFactory::CommentFactory() : m_predraw_factory(std::make_unique<BrushPreDrawFactory>()) {
    RegisterResources();
}

CommentFactory::~CommentFactory() = default;

CommentCanvas& CommentFactory::GetCommentCanvas() {
    if (m_paint_canvas) return *m_paint_canvas;
    SceneObject& object = Instantiate(*m_paint_canvas_template);
    if (const auto camera = SceneObject::Find("UICamera")) {
        object.GetComponent<Canvas>()->SetWorldCamera(camera->GetComponent<Camera>());
    }
    m_paint_canvas = object.GetComponent<CommentCanvas>();
    return *m_paint_canvas;
}

std::shared_ptr<IDrawTextureMaterial> CommentFactory::CreateDrawMaterial(BrushMaterialType type,
                                                                         SceneObject& obj) {
    const bool erases = type == BrushMaterialType::Erase;
    auto& cached = (erases ? m_obj_material_eraser : m_obj_material)[obj.Life()];
    if (cached) return cached;

    IDcalFactory& decals = *Singleton<IDcalFactory>::Instance();
    const bool uv4 = IsBody(obj) || obj.Name() == TavelinNames::ZAMGFU_SHEN;
    auto material = uv4 ? (erases ? decals.GetUV4EraseMaterial() : decals.GetUV4BakeMaterial())
                        : (erases ? decals.GetEraseMaterial() : decals.GetBakeMaterial());
    cached = std::make_shared<DecalDrawMaterial>(decals.GetDecalProjector(), std::move(material),
                                                 obj, type);
    return cached;
}

void CommentFactory::ClearDrawMaterial(const SceneObject& obj) {
    for (DrawMaterials* cache : {&m_obj_material, &m_obj_material_eraser}) {
        const auto entry = cache->extract(obj.Life());
        if (entry && entry.mapped()) entry.mapped()->Destroy();
    }
}

BrushDescs CommentFactory::GetBrushDescLists(BrushListType tab) {
    if (tab != BrushListType::PreDraw) return m_catalogue.Of(tab);
    BrushDescs list;
    for (const auto& stroke : m_predraw_factory->GetBrushPreDraws()) {
        list.push_back({std::to_string(stroke->GUID()), stroke->Comment(), BrushType::Stroke});
    }
    return list;
}

}  // namespace atlas
