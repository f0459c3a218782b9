/*
 * Stores strokes for reuse, each in a numbered folder, and reads them back in two stages.
 * `BrushPreDrawFactory` lists the folders by their small summaries, and an `AbsBrushPreDraw` loads
 * the full record and the picture when they are first asked for. `Save` gathers a stroke's files
 * in one batch, and the shipped strokes are copied into the same layout. Reading reports failure
 * by null, while saving throws.
 */
#include "annotation/store/brush_predraw.h"

#include "annotation/hub/comment_factory.h"
#include "annotation/store/comment_storer.h"
#include "annotation/store/file_batch.h"
#include "engine/core/text.h"
#include "engine/scene/resources.h"
#include "shell/files/file_helpers.h"
#include "shell/services/tavelin_names.h"
#include "shell/ui/ui_manager.h"

namespace atlas {
namespace {

constexpr float kTipSeconds = 5;

}  // namespace

// The id is fixed here and not in `Save`, so saving again writes to the same folder.
BrushPreDrawStorer::BrushPreDrawStorer() : m_guid(Utility::NewGUID()) {}

void BrushPreDrawStorer::AddPic(std::string relative_path) {
    relative_face_file = std::move(relative_path);
    // Reads the member, since the parameter has been moved from. A picture that cannot be read
    // leaves `texture` null.
    texture = LoadThumbnail(TavelinNames::ID2BrushPreDrawFullPath, relative_face_file);
}

std::string BrushPreDrawStorer::Path(std::int64_t id) {
    return TavelinNames::ID2BrushPrefabPath(std::to_string(id));
}

void BrushPreDrawStorer::Save() {
    // Set first, because the record and the summary both carry it. For id 7 it ends in "/7.png".
    relative_face_file = TavelinNames::ID2BrushPreDrawPathRelative(IDStr()) + PngFileName(m_guid);
    const BrushPreDraw& it = brush_predraw;
    // Of the brush only the id is written. `Load` asks the hub for the brush by it.
    const JsonState state{
        {it.stroke, it.m_comment, it.ObjName, it.IsContinusDraw, {it.m_brush_using.id}},
        relative_face_file,
        enviroment,
        version,
        m_guid};

    FileBatch files;
    if (texture) files.Add(Path(m_guid) + PngFileName(m_guid), EncodePng(texture->ToPicture()));
    files.Add(Path(m_guid) + JsonFileName(m_guid), ToJson(state));
    // The summary is what `LoadList` looks for, so it comes after the files that it stands for.
    files.Add(Path(m_guid) + AbbrJsonFileName(m_guid),
              ToJson(PreDrawSummary{m_guid, relative_face_file, it.m_comment, it.ObjName}));
    files.Commit();
}

std::shared_ptr<BrushPreDrawStorer> BrushPreDrawStorer::Load(std::int64_t id) {
    try {
        const auto state = ReadRecord<JsonState>(Path(id) + JsonFileName(id));
        const BrushPreDrawState& it = state.predraw_state;
        // A record without points counts as unreadable: the throw ends in the handler below, which
        // logs it and gives null.
        if (it.stroke.Points.empty()) throw engine::FileError(Path(id), "holds no stroke");
        auto storer = std::make_shared<BrushPreDrawStorer>(id);
        storer->Add({it.obj_name, it.stroke, it.comment, it.IsContinusDraw,
                     Hub().GetBrush(it.brush_using.Path)});
        // A missing picture does not fail the load, since `LoadThumbnail` handles that error
        // itself.
        storer->AddPic(state.face_pic);
        storer->Add(state.enviroment);
        storer->version = state.version;
        return storer;
    } catch (const engine::FileError& error) {
        engine::LogError("{}", error.what());
        return nullptr;
    }
}

std::shared_ptr<AbsBrushPreDraw> BrushPreDrawStorer::LoadAbbrieve(std::int64_t id) {
    try {
        auto summary = ReadRecord<PreDrawSummary>(Path(id) + AbbrJsonFileName(id));
        // Everything finds a stroke by its folder's name.
        summary.GUID = id;
        return std::make_shared<AbsBrushPreDraw>(std::move(summary));
    } catch (const engine::FileError&) {
        // Not logged: the caller simply leaves such a folder out.
        return nullptr;
    }
}

void BrushPreDrawStorer::CopyPreDrawInResources() {
    constexpr std::string_view kSummaryEnding = "_abbr";
    const engine::Path root = TavelinNames::BRUSH_PREDRAW_PATH_ROOT();
    // Whole or not at all, so that a first start that was cut short copies them again.
    const auto fill = [&](const engine::Path& draft) {
        // Sorted, so a stroke's summary, which lists it, follows its other files.
        for (const std::string& resource : engine::Resources::List("predraws")) {
            // "predraws/12_abbr" gives the name "12_abbr". Without its ending of five characters
            // that is id 12, so the summary lands in the same folder as "12".
            const std::string name = resource.substr(resource.rfind('/') + 1);
            const std::size_t ending = name.ends_with(kSummaryEnding) ? kSummaryEnding.size() : 0;
            const auto id = engine::ParseInt64(name.substr(0, name.size() - ending));
            // One wrongly named resource ends the whole copy, not just its own.
            if (!id) throw engine::FileError(resource, "is not named by a number");
            // Moves the stroke's final path from the root to the draft: root/x/12 becomes
            // draft/x/12.
            const engine::Path folder = draft / engine::Path(Path(*id)).lexically_relative(root);
            for (const char* kind : {".png", ".json"}) {
                const auto file = engine::Folders::Current().package / (resource + kind);
                // Resources are listed without their extension, and a summary, for one, need not
                // have a picture.
                if (!std::filesystem::exists(file)) continue;
                engine::WriteFileAtomically(folder / (name + kind), engine::ReadFile(file));
            }
        }
    };
    try {
        // The catch is wide because the file system's own errors are not `FileError`.
        engine::SeedFolder(root, fill);
    } catch (const std::exception& error) {
        engine::LogFailure("The shipped strokes could not be copied: {}", error.what());
        // There may be no user interface yet, and then the log alone tells of the failure.
        if (const auto ui = Singleton<IUIManager>::Instance()) {
            ui->ShowMessage("自带的笔画未能复制，请检查存储空间；下次启动时会再试", kTipSeconds);
        }
    }
}

const BrushPreDraw* AbsBrushPreDraw::GetPreDraw() {
    // `GetStorer` fills `m_storer`, so the member may be used only after it has given non-null.
    return GetStorer() ? m_storer->GetPreDraw() : nullptr;
}

std::shared_ptr<BrushPreDrawStorer> AbsBrushPreDraw::GetStorer() {
    // A failed load is not remembered, so the next call tries, and logs, again.
    if (!m_storer) m_storer = BrushPreDrawStorer::Load(GUID());
    return m_storer;
}

std::optional<StrokeEnviroment> AbsBrushPreDraw::GetStrokeEnviroment() {
    return GetStorer() ? m_storer->Enviroment() : std::nullopt;
}

std::shared_ptr<engine::Texture> AbsBrushPreDraw::GetFacePic() {
    // The outer optional records that loading was tried. A picture that failed stays null and is
    // not read again.
    if (!m_face) m_face = LoadThumbnail(TavelinNames::ID2BrushPreDrawFullPath, FacePic());
    return *m_face;
}

BrushPreDrawFactory::Table& BrushPreDrawFactory::LoadList() {
    if (m_table) return *m_table;
    // Emplaced before it is filled, so that even an empty table counts as read until `Invalid` is
    // called.
    Table& table = m_table.emplace();
    for (const std::int64_t id : NumberedFolders(TavelinNames::BRUSH_PREDRAW_PATH_ME())) {
        if (auto summary = BrushPreDrawStorer::LoadAbbrieve(id)) table[id] = std::move(summary);
    }
    return table;
}

std::vector<std::shared_ptr<AbsBrushPreDraw>> BrushPreDrawFactory::GetBrushPreDraws() {
    std::vector<std::shared_ptr<AbsBrushPreDraw>> all;
    // Hands out shared pointers, so a summary that a caller holds outlives `Invalid`, while the
    // table itself does not.
    for (const auto& [id, summary] : LoadList()) all.push_back(summary);
    return all;
}

std::shared_ptr<AbsBrushPreDraw> BrushPreDrawFactory::GetBrushPreDraw(std::int64_t id) {
    const Table& table = LoadList();
    const auto found = table.find(id);
    return found == table.end() ? nullptr : found->second;
}

std::shared_ptr<BrushPreDrawStorer> BrushPreDrawFactory::GetBrushPreDrawStorer(std::int64_t id) {
    const auto summary = GetBrushPreDraw(id);
    // Null both for an unknown id and for a stroke whose record cannot be read.
    return summary ? summary->GetStorer() : nullptr;
}

}  // namespace atlas
