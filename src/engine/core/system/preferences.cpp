/*
 * Keeps the preferences as one JSON object in memory. Open fills it from the file, the getters and
 * setters work on memory alone, and Save writes it back if something has changed. A value of the
 * wrong type reads as the fallback.
 */
#include "engine/core/system/preferences.h"

#include "engine/core/json.h"
#include "engine/core/lifetime/statics.h"

namespace atlas::engine {
namespace {

struct State {
    Path file;
    nlohmann::json values = nlohmann::json::object();
    bool changed = false;
};
Static<State> g_store;

void Set(const std::string& key, nlohmann::json value) {
    g_store->values[key] = std::move(value);
    g_store->changed = true;
}

}  // namespace

void Preferences::Open(const Path& file) {
    *g_store = {.file = file};
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) return;
    try {
        nlohmann::json values = ParseJson(ReadFile(file));
        // Caught below, so valid JSON of the wrong kind is set aside just like a file that does
        // not parse.
        if (!values.is_object()) throw std::runtime_error("the preferences are no JSON object");
        g_store->values = std::move(values);
    } catch (const std::exception& e) {
        const std::string aside = file.string() + ".damaged";
        // Moved away so that the next Save does not overwrite it; the store stays empty.
        std::filesystem::rename(file, aside, ignored);
        LogFailure("The preferences were unreadable and have been set aside as {}", aside);
        LogError("{}", e.what());
    }
}

bool Preferences::Save() {
    if (!g_store->changed || g_store->file.empty()) return true;
    try {
        WriteFileAtomically(g_store->file, g_store->values.dump(2) + "\n");
        // Cleared only after the write, so a failed save is tried again by the next call.
        g_store->changed = false;
        return true;
    } catch (const FileError& e) {
        LogFailure("The preferences could not be saved: {}", e.what());
        return false;
    }
}

bool Preferences::Has(const std::string& key) {
    return g_store->values.contains(key);
}

int Preferences::GetInt(const std::string& key, int fallback) {
    const auto at = g_store->values.find(key);
    return at != g_store->values.end() && at->is_number_integer() ? at->get<int>() : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) {
    const auto at = g_store->values.find(key);
    // Whole numbers are refused too: 1 in the file gives the fallback, 1.0 is read.
    if (at == g_store->values.end() || !at->is_number_float()) return fallback;
    const double value = at->get<double>();
    // Converting a double beyond float's range is undefined, so 1e39 gives the fallback.
    return std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value)
                                                                : fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(const std::string& key, float value) {
    Set(key, value);
}

void Preferences::Remove(const std::string& key) {
    if (g_store->values.erase(key) > 0) g_store->changed = true;
}

}  // namespace atlas::engine
