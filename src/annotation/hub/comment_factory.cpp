/*
 * Answers the hub's requests, mostly by loading a registered resource by its path or by making a
 * new object. Constructing `CommentFactory` registers the materials, fonts and templates, which
 * has to happen before those paths are asked for. `Hub()` hands out the interface, whose plain
 * methods reach kept state through virtual ones such as `GetCommentCanvas` and
 * `GetBrushPreDrawFactory`. The concrete class keeps what must outlast a call: the canvas, the
 * brush catalogue, the table of stored strokes and the draw materials of each object.
 */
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

// Registers a maker, not a finished material. The lambda copies only the pointers `shader` and
// `set_up`, so both must stay valid for as long as the maker may run; string literals and
// captureless lambdas do.
void RegisterMaterial(const char* path, const char* shader,
                      void (*set_up)(engine::Material&) = nullptr) {
    engine::Resources::Register<engine::Material>(path, [=] {
        auto material = engine::Material::Create(shader);
        if (set_up) set_up(*material);
        return material;
    });
}

void RegisterResources() {
    RegisterMaterial(kOrganOverlay, "paint/overlay");
    RegisterMaterial(kBodyOverlay, "paint/overlay", [](engine::Material& m) {
        m.SetKeyword("SECOND_UV", true);
        // Over the organs' paint, and still under the labels.
        m.SetQueue(m.Queue() + 1);
    });
    RegisterMaterial(kRotate, "paint/stamp");
    RegisterMaterial(kErase, "paint/stamp", [](engine::Material& m) {
        // The source colour counts for nothing and the target is scaled by one minus the brush's
        // alpha. Where the brush has alpha 0.25, a painted alpha of 0.8 becomes 0.6, and the
        // colour channels shrink alike.
        m.SetBlend({engine::BlendFactor::Zero, engine::BlendFactor::OneMinusSrcAlpha});
    });
    RegisterMaterial(kClear, "paint/fill");
    RegisterMaterial(kAlphaToOne, "paint/fill", [](engine::Material& m) {
        m.SetMainColor({1, 1, 1, 0});
        m.SetVector("_Offset", {0, 0, 0, 1});
    });
    for (const auto& [path, font] : {std::pair{kTitleFont, engine::Font::Kai},
                                     {kContentFont, engine::Font::Sans},
                                     {kOtherFont, engine::Font::Kai}}) {
        // The value is copied into the maker, because the loop's own variable is gone by the time
        // a later load runs it.
        engine::Resources::Register<engine::Font>(
            path, [font = font] { return std::make_shared<engine::Font>(font); });
    }
    RegisterCanvasTemplates();
    RegisterBrushPanelTemplates();
    RegisterTextMenuTemplates();
}

bool IsBody(const engine::SceneObject& obj) {
    return obj.Name() == TavelinNames::BODY_NAME;
}

// Looking for the component before adding it keeps a canvas to one editor, however often and
// through whichever getter it is asked for. A new editor receives the canvas as its text view.
CommentDetail& EditorOn(CommentCanvas& canvas) {
    if (const auto editor = canvas.GetComponent<CommentDetail>()) return *editor;
    return canvas.Object().AddComponent<CommentDetail>(engine::Ref<ICommentTextView>(canvas));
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

engine::Ref<ICommentEdit> ICommentFactory::GetCommentEditor() {
    return EditorOn(GetCommentCanvas());
}

engine::Ref<ICommentView> ICommentFactory::CreateCommentView() {
    return EditorOn(GetCommentCanvas());
}

engine::Ref<BodyDrawOnRenderTexture> ICommentFactory::AddDrawer(
    const engine::Ref<engine::SceneObject>& obj) {
    using Painter = BodyDrawOnRenderTexture;
    // The name must not be empty because it also chooses the strategy below. A null object is
    // logged under an empty name.
    if (!obj || obj->Name().empty() || !obj->GetComponent<engine::MeshRenderer>()) {
        engine::LogError("AddDrawer: \"{}\" cannot be painted", obj ? obj->Name() : "");
        return nullptr;
    }
    // An object that already has a painter gets it back with its strategy untouched, so repeated
    // calls are harmless.
    if (auto painter = obj->GetComponent<Painter>()) return painter;
    Painter& painter = obj->AddComponent<Painter>();
    if (IsBody(*obj)) {
        // The strategy is built around a reference to the painter that will own it, so the
        // component has to exist first.
        painter.SetXYStrategy(std::make_unique<Painter::BodyDraw2>(painter));
    } else {
        painter.SetXYStrategy(std::make_unique<Painter::ZangfuDraw>(painter));
    }
    return painter;
}

std::shared_ptr<engine::RenderTexture> ICommentFactory::CreateRenderTexture(
    const engine::SceneObject&) {
    // The object is not consulted: body and organs get squares of the same side.
    return engine::RenderTexture::Temporary(kPaintSide, kPaintSide, {.antialiased = false});
}

std::shared_ptr<engine::Material> ICommentFactory::GetMaterial(const engine::SceneObject& obj) {
    return engine::Resources::Load<engine::Material>(IsBody(obj) ? kBodyOverlay : kOrganOverlay);
}

std::shared_ptr<engine::Material> ICommentFactory::GetMaterialAtoOne() {
    return engine::Resources::Load<engine::Material>(kAlphaToOne);
}

std::shared_ptr<engine::Material> ICommentFactory::GetDrawTextureMaterial() {
    return engine::Resources::Load<engine::Material>(kRotate);
}

std::shared_ptr<engine::Material> ICommentFactory::GetEraseMaterial() {
    return engine::Resources::Load<engine::Material>(kErase);
}

std::shared_ptr<engine::Material> ICommentFactory::GetClearMaterial() {
    return engine::Resources::Load<engine::Material>(kClear);
}

// Any type other than `Content` and `Title` falls through to the smallest style.
engine::TextStyle ICommentFactory::GetFont(CommentType type) {
    if (type == CommentType::Content)
        return {*engine::Resources::Require<engine::Font>(kContentFont), 50};
    if (type == CommentType::Title)
        return {*engine::Resources::Require<engine::Font>(kTitleFont), 80};
    return {*engine::Resources::Require<engine::Font>(kOtherFont), 20};
}

// The name of the detail object is tested first. After that it is body or not, so an object with
// an unknown name gets the organ menu.
ICommentFactory::Template ICommentFactory::GetFlyMenuTemplate(const engine::SceneObject& obj) {
    if (obj.Name() == TavelinNames::COMMENT_DETAIL_OBJ) return Load(comment_templates::kTitleMenu);
    return Load(IsBody(obj) ? comment_templates::kBodyMenu : comment_templates::kOrganMenu);
}

ICommentFactory::Template ICommentFactory::Load(const char* path) {
    return engine::Templates::Load(path);
}

// The text itself decides: "1042" parses as a number and is looked up as a stored stroke, while
// "Textures/Comment/brush/Brush1" is loaded as a resource. A resource path must therefore never be
// a bare number.
BrushUsing ICommentFactory::GetBrush(const std::string& path) {
    if (engine::ParseInt64(path)) return GetStrokeBrushFace(path);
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

// One class serves both directions: here it is built from a live comment, in `CreateObjComment`
// from a stored one.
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

// Text that is not a number gives null without troubling the table.
std::shared_ptr<AbsBrushPreDraw> ICommentFactory::GetPreDrawStroke(std::string_view id) {
    const auto number = engine::ParseInt64(id);
    return number ? GetBrushPreDrawFactory().GetBrushPreDraw(*number) : nullptr;
}

// An unknown stroke still yields a brush that carries the id, with a null picture, so the caller
// can tell which one was asked for.
BrushUsing ICommentFactory::GetStrokeBrushFace(const std::string& id) {
    const auto stroke = GetPreDrawStroke(id);
    return {stroke ? stroke->GetFacePic() : nullptr, id};
}

void ICommentFactory::InvalidPreDrawBrushes() {
    GetBrushPreDrawFactory().Invalid();
}

CommentFactory& CommentFactory::Instance() {
    static engine::Static<CommentFactory> instance;
    return *instance;
}

CommentFactory::CommentFactory() : m_predraw_factory(std::make_unique<BrushPreDrawFactory>()) {
    RegisterResources();
}

// Defined here because the header only declares `BrushPreDrawFactory`, and the `unique_ptr` needs
// the complete type to delete it.
CommentFactory::~CommentFactory() = default;

// Instantiates the canvas on the first call and returns the held one afterwards. The template is
// dereferenced unchecked, so `SetPaintCanvasTemplate` must have been called before.
CommentCanvas& CommentFactory::GetCommentCanvas() {
    if (m_paint_canvas) return *m_paint_canvas;
    engine::SceneObject& object = engine::Instantiate(*m_paint_canvas_template);
    // A scene without this camera is accepted: the canvas is then left with the camera setting it
    // came with.
    if (const auto camera = engine::SceneObject::Find("UICamera")) {
        object.GetComponent<engine::Canvas>()->SetWorldCamera(
            camera->GetComponent<engine::Camera>());
    }
    m_paint_canvas = object.GetComponent<CommentCanvas>();
    return *m_paint_canvas;
}

std::shared_ptr<IDrawTextureMaterial> CommentFactory::CreateDrawMaterial(BrushMaterialType type,
                                                                         engine::SceneObject& obj) {
    const bool erases = type == BrushMaterialType::Erase;
    // The lookup inserts an empty pointer for a new object, and `cached` refers to that slot, so
    // the assignment below fills the map. Should the making throw, the empty slot remains; the
    // next call fills it and `ClearDrawMaterial` passes over it.
    auto& cached = (erases ? m_obj_material_eraser : m_obj_material)[obj.Life()];
    if (cached) return cached;

    IDcalFactory& decals = *Singleton<IDcalFactory>::Instance();
    // The body and this one named object use the UV4 materials. Together with `erases` that makes
    // four cases, each with its own decal material.
    const bool uv4 = IsBody(obj) || obj.Name() == TavelinNames::ZAMGFU_SHEN;
    auto material = uv4 ? (erases ? decals.GetUV4EraseMaterial() : decals.GetUV4BakeMaterial())
                        : (erases ? decals.GetEraseMaterial() : decals.GetBakeMaterial());
    cached = std::make_shared<DecalDrawMaterial>(decals.GetDecalProjector(), std::move(material),
                                                 obj, type);
    return cached;
}

void CommentFactory::ClearDrawMaterial(const engine::SceneObject& obj) {
    for (DrawMaterials* cache : {&m_obj_material, &m_obj_material_eraser}) {
        // `extract` takes the entry out before `Destroy` runs, so the cache never offers a
        // destroyed material. An object without an entry gives an empty handle and is skipped.
        const auto entry = cache->extract(obj.Life());
        if (entry && entry.mapped()) entry.mapped()->Destroy();
    }
}

// The list of stored strokes is built anew on each call, so it follows the table. A GUID of 1042
// becomes the path "1042", which `GetBrush` later recognises as a number and takes back to the
// same stroke.
BrushDescs CommentFactory::GetBrushDescLists(BrushListType tab) {
    if (tab != BrushListType::PreDraw) return m_catalogue.Of(tab);
    BrushDescs list;
    for (const auto& stroke : m_predraw_factory->GetBrushPreDraws()) {
        list.push_back({std::to_string(stroke->GUID()), stroke->Comment(), BrushType::Stroke});
    }
    return list;
}

}  // namespace atlas
