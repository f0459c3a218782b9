#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/async/workers.h"
#include "engine/core/system/files.h"
#include "engine/scene/scene_object.h"

namespace atlas::engine {

/// A text of the package: "<path>.txt", ".json", ".xml", ".csv" or ".tsv", the first that exists.
struct TextResource {
    /// The last piece of its path.
    std::string name;
    std::string text;

    static std::shared_ptr<TextResource> LoadResource(const std::string& path);
};

/// What ships with the app, found by kind and extensionless path ("icons/close"). Each is made once
/// and then shared until the statics are reset.
///
/// A kind that lives in files has `static std::shared_ptr<T> LoadResource(const std::string&
/// path)`, which gives null for a missing file and throws for a bad one. Workers may load the kinds
/// that need nothing but their file. A resource is made by one thread at a time: another that asks
/// for it meanwhile waits for that one to finish.
class Resources {
public:
    /// Null when there is none.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        Maker from_file;
        if constexpr (requires { T::LoadResource(path); }) {
            from_file = [&] { return std::shared_ptr<T>(T::LoadResource(path)); };
        }
        return std::static_pointer_cast<T>(Fetch(typeid(T), path, from_file));
    }

    /// Throws `FileError` when there is none.
    template <class T>
    static std::shared_ptr<T> Require(const std::string& path) {
        if (auto found = Load<T>(path)) return found;
        throw FileError(path, "is missing from the package");
    }

    /// Starts loading a kind that needs nothing but its file on a worker, for a `Load` that comes
    /// soon. What fails there is left for that `Load` to meet again.
    template <class T>
    static void Prefetch(const std::string& path) {
        Workers::Run([path] { Load<T>(path); });
    }

    /// A resource that code makes, on first use: a material, say. Replaces any of that path.
    template <class T>
    static void Register(const std::string& path, std::function<std::shared_ptr<T>()> make) {
        Define(typeid(T), path, std::move(make));
    }

    /// The paths of the package's files in and below a folder, sorted, each once.
    static std::vector<std::string> List(const std::string& folder);

    static void Clear();

private:
    using Maker = std::function<std::shared_ptr<void>()>;

    static std::shared_ptr<void> Fetch(std::type_index kind, const std::string& path,
                                       const Maker& from_file);
    static void Define(std::type_index kind, const std::string& path, Maker make);
};

/// Dormant trees under resource paths ("prefabs/UI/Canvas_MessageBox"), built on first use.
class Templates {
public:
    /// `build` fills in a root that is named after the last piece of the path.
    static void Register(const std::string& path, std::function<void(SceneObject& root)> build);
    /// The template itself; empty when there is none.
    static Ref<SceneObject> Load(const std::string& path);
    /// A copy of it. Throws when there is none.
    static SceneObject& Instantiate(const std::string& path,
                                    const Ref<SceneObject>& parent = nullptr);
};

}  // namespace atlas::engine
