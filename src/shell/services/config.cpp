#include "shell/services/config.h"

#include <map>

#include "engine/core/text.h"
#include "engine/scene/resources.h"
#include "shell/files/file_helpers.h"

namespace atlas {
namespace {

struct Values {
    Values() {
        const engine::Path file = Config::File();
        try {
            std::filesystem::exists(file) ? Read(file) : WriteBlank(file);
        } catch (const std::exception& error) {
            engine::LogFailure("the settings are not in force: {}", error.what());
        }
    }

    void Read(const engine::Path& file) {
        int number = 0;
        for (const std::string& text : engine::Split(Utility::ReadFileStream(file), "\n")) {
            ++number;
            const std::string_view line = engine::Trim(text);
            if (line.empty() || line.starts_with('#')) continue;
            if (const std::size_t equals = line.find('='); equals != line.npos) {
                by_key[std::string(engine::Trim(line.substr(0, equals)))] =
                    engine::Trim(line.substr(equals + 1));
            } else {
                engine::LogFailure("{}:{}: not of the form key = value", file.string(), number);
            }
        }
    }

    static void WriteBlank(const engine::Path& file) {
        using std::filesystem::perms;
        engine::WriteFileAtomically(
            file, engine::Resources::Require<engine::TextResource>("blank_settings")->text);
        std::filesystem::permissions(file, perms::owner_read | perms::owner_write);
    }

    std::map<std::string, std::string> by_key;
};

engine::Static<Values> g_values;

}  // namespace

engine::Path Config::File() {
    return engine::Folders::Current().config / "settings.conf";
}

std::string Config::Get(const std::string& key) {
    return g_values->by_key[key];
}

std::vector<std::string> Config::GetWords(const std::string& key) {
    std::vector<std::string> words;
    bool in_word = false;
    char quote = 0;
    for (const char c : Get(key)) {
        if (!quote && (c == ' ' || c == '\t')) {
            in_word = false;
            continue;
        }
        if (!std::exchange(in_word, true)) words.emplace_back();
        if (quote ? c == quote : c == '"' || c == '\'') {
            quote = quote ? 0 : c;
        } else {
            words.back() += c;
        }
    }
    return words;
}

void Config::Override(const std::string& key, const std::string& value) {
    std::string& in_force = g_values->by_key[key];
    if (!value.empty()) in_force = value;
}

}  // namespace atlas
