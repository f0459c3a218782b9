#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/media/picture.h"
#include "engine/scene/resources.h"

/// Copies shipped resources out of the package, as ordinary files.
namespace atlas::Utility {

/// One bit each, so that they combine into a mask. Our package has no kind of its own for sprites:
/// every picture in it is a `TYPE_PNG`.
inline constexpr int TYPE_UNKNOWN = 0, TYPE_JSON = 1, TYPE_TXT = 2, TYPE_PNG = 4, TYPE_SPRITE = 8,
                     TYPE_XML = 16;

/// A text, a picture, or with neither something else.
struct Asset {
    std::string name;
    std::shared_ptr<engine::TextResource> text;
    /// As a PNG file.
    std::optional<std::string> picture;
};

/// A text is JSON or XML when its name contains that word, in either case.
int ParseType(const Asset& o);

/// The file name under which a resource is written.
using NameFunc = std::function<std::string(const std::string& name, int type)>;
std::string DefaultNameFunc(const std::string& name, int type);

/// `dest_dir` ends with "/". Stops, and gives false, at a resource of a kind in `skip_type` or of
/// one that cannot be written. Throws `FileError`.
bool CopyResourceDir(const std::string& resource_dir, const std::string& dest_dir, int skip_type,
                     const NameFunc& func_name);

/// Copies each folder that the text resource `list_file` names on a line; both paths end with "/".
/// A folder that fails is logged and passed over; then the result is false. Throws `FileError`
/// without the list.
bool CopyDirList(const std::string& resource_parent_path, const std::string& list_file,
                 const std::string& dest_path, const NameFunc& func);

}  // namespace atlas::Utility
