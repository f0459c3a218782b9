/*
 * Makes resources on demand, shares them by kind and path, and builds template trees on first use.
 * `Fetch` looks in a table under one mutex, lets a single thread make a missing entry with the
 * lock released, and has others wait on a condition. `Clear` empties the table and raises a
 * counter, by which a `Fetch` still at work sees that its result must not be kept. Templates live
 * in a table of their own, without a lock.
 */
#include "engine/scene/resources.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>

namespace atlas::engine {
namespace {

// `make` is set only for what was registered through `Define`; an entry from a file leaves it
// empty and uses the maker that the caller brings.
struct Entry {
    std::function<std::shared_ptr<void>()> make;
    std::shared_ptr<void> value;
    /// While a thread is making it.
    bool making = false;
};

std::mutex g_mutex;
std::condition_variable g_made;
/// Counts the calls to `Clear`, so that what was being made across one is not put back.
std::uint64_t g_clears = 0;
std::map<std::pair<std::type_index, std::string>, Entry> g_entries;

struct Template {
    std::function<void(SceneObject&)> build;
    Ref<SceneObject> root;
};
Static<std::map<std::string, Template>> g_templates;

// Without a slash `rfind` gives npos, and adding 1 wraps to 0, so the whole path is returned.
std::string LastPiece(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

std::shared_ptr<TextResource> TextResource::LoadResource(const std::string& path) {
    for (const char* ending : {".txt", ".json", ".xml", ".csv", ".tsv"}) {
        const Path file = JoinInside(Folders::Current().package, path + ending);
        if (std::filesystem::is_regular_file(file)) {
            return std::make_shared<TextResource>(TextResource{LastPiece(path), ReadFile(file)});
        }
    }
    return nullptr;
}

std::shared_ptr<void> Resources::Fetch(std::type_index kind, const std::string& path,
                                       const Maker& from_file) {
    const std::pair key(kind, path);
    std::unique_lock lock(g_mutex);
    Maker make = from_file;
    // Looked up afresh after each wait, since the entry may have been filled, erased or replaced
    // meanwhile. A registered maker goes before the one for files.
    for (auto at = g_entries.find(key); at != g_entries.end(); at = g_entries.find(key)) {
        if (at->second.value) return at->second.value;
        if (!at->second.making) {
            make = at->second.make;
            break;
        }
        g_made.wait(lock);
    }
    if (!make) return nullptr;
    // From here others wait for this key, so a maker must not ask for its own resource: it would
    // wait for itself.
    g_entries[key].making = true;
    const std::uint64_t clears = g_clears;
    // Unlocked, since one resource is often made from others.
    std::shared_ptr<void> made;
    std::exception_ptr error;
    lock.unlock();
    try {
        made = make();
    } catch (...) {
        error = std::current_exception();
    }
    lock.lock();
    // After a `Clear`, what was made is handed out all the same but not kept.
    if (const auto at = g_entries.find(key); clears == g_clears && at != g_entries.end()) {
        Entry& entry = at->second;
        entry.making = false;
        if (!entry.value) entry.value = made;
        made = entry.value;
        // A failure is not kept: the next to ask tries again.
        if (!entry.value && !entry.make) g_entries.erase(at);
    }
    // Also after a failure, or the waiting threads would sleep on. They do not get this error but
    // try for themselves.
    g_made.notify_all();
    if (error) std::rethrow_exception(error);
    return made;
}

void Resources::Define(std::type_index kind, const std::string& path, Maker make) {
    std::lock_guard lock(g_mutex);
    g_entries[{kind, path}] = {.make = std::move(make)};
}

std::vector<std::string> Resources::List(const std::string& folder) {
    const Path& package = Folders::Current().package;
    const Path top = JoinInside(package, folder);
    if (!std::filesystem::is_directory(top)) return {};
    std::set<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(top)) {
        if (!entry.is_regular_file()) continue;
        // Files that differ only in their ending, such as "a.png" and "a.json", fall together as
        // "a" in the set.
        paths.insert(entry.path().lexically_relative(package).replace_extension());
    }
    return {paths.begin(), paths.end()};
}

// `dropped` is declared before the lock and so destroyed after it is released: freeing resources
// can run code that comes back to this table.
void Resources::Clear() {
    decltype(g_entries) dropped;
    std::lock_guard lock(g_mutex);
    dropped.swap(g_entries);
    ++g_clears;
    g_made.notify_all();
}

void Templates::Register(const std::string& path, std::function<void(SceneObject&)> build) {
    (*g_templates)[path] = {.build = std::move(build)};
}

Ref<SceneObject> Templates::Load(const std::string& path) {
    const auto at = g_templates->find(path);
    if (at == g_templates->end()) return nullptr;
    // The root is stored only once `build` has returned, so a build that throws is tried again by
    // the next `Load`.
    if (!at->second.root) {
        SceneObject& root = SceneObject::CreateDormant(LastPiece(path));
        at->second.build(root);
        at->second.root = root;
    }
    return at->second.root;
}

SceneObject& Templates::Instantiate(const std::string& path, const Ref<SceneObject>& parent) {
    const Ref<SceneObject> source = Load(path);
    if (!source) throw std::logic_error("there is no template " + path);
    return engine::Instantiate(*source, parent);
}

}  // namespace atlas::engine
