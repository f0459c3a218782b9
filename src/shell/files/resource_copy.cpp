#include "shell/files/resource_copy.h"

#include "engine/core/text.h"
#include "shell/files/file_helpers.h"

namespace atlas::Utility {
namespace {

std::vector<Asset> LoadAll(const std::string& resource_dir) {
    std::vector<Asset> assets;
    for (const std::string& path : engine::Resources::List(resource_dir)) {
        const std::string name = engine::Path(path).filename();
        // A text and a picture may share a name. Neither is needed again, so neither is cached.
        const auto text = engine::TextResource::LoadResource(path);
        const engine::Path png = engine::Folders::Current().package / (path + ".png");
        const bool picture = std::filesystem::exists(png);
        if (text || !picture) assets.push_back({.name = name, .text = text});
        if (!picture) continue;
        // Copied as they are, so a shipped picture arrives bit for bit, but only once it is known
        // to be one: a damaged file stops its folder.
        std::string bytes = engine::ReadFile(png);
        if (!engine::DecodePicture(bytes)) throw engine::FileError(png, "not a picture");
        assets.push_back({.name = name, .picture = std::move(bytes)});
    }
    return assets;
}

}  // namespace

int ParseType(const Asset& o) {
    if (!o.text) return o.picture ? TYPE_PNG : TYPE_UNKNOWN;
    const std::string name = engine::ToLowerAscii(o.name);
    if (engine::Contains(name, "json")) return TYPE_JSON;
    return engine::Contains(name, "xml") ? TYPE_XML : TYPE_TXT;
}

std::string DefaultNameFunc(const std::string& name, int type) {
    switch (type) {
        case TYPE_JSON: return name + ".json";
        case TYPE_TXT: return name + ".txt";
        case TYPE_PNG:
        case TYPE_SPRITE: return name + ".png";
        case TYPE_XML: return name + ".xml";
        default: return name;
    }
}

bool CopyResourceDir(const std::string& resource_dir, const std::string& dest_dir, int skip_type,
                     const NameFunc& func_name) {
    for (const Asset& asset : LoadAll(resource_dir)) {
        engine::LogError("{}", asset.name);
        const int type = ParseType(asset);
        if (type & skip_type) return false;
        const engine::Path path = dest_dir + func_name(asset.name, type);
        EnsureDirectory(dest_dir);
        if (type == TYPE_UNKNOWN) return false;
        engine::WriteFileAtomically(path, asset.text ? asset.text->text : *asset.picture);
    }
    return true;
}

bool CopyDirList(const std::string& resource_parent_path, const std::string& list_file,
                 const std::string& dest_path, const NameFunc& func) {
    bool whole = true;
    for (const std::string& line :
         engine::Split(engine::Resources::Require<engine::TextResource>(list_file)->text, "\n")) {
        const std::string folder(engine::Trim(line));
        if (folder.empty()) continue;
        try {
            CopyResourceDir(resource_parent_path + folder, dest_path + folder + "/", TYPE_SPRITE,
                            func);
        } catch (const std::exception& error) {
            engine::LogError("{}", error.what());
            whole = false;
        }
    }
    return whole;
}

}  // namespace atlas::Utility
