/*
 * Fills acupoint tables from lines of text and looks names up in them. One loader serves every
 * table: the splitter passed to it turns a trimmed line into fields, and the first two become key
 * and value. One component loads its resources on waking, the other its file on starting, so
 * lookups find nothing until then.
 */
#include "body/acupoints/dictionary.h"

#include "engine/core/text.h"

namespace atlas {

bool XueWeiNames::IsChinese(std::string_view text) {
    const auto ideograph = [](char32_t c) { return c >= 0x4E00 && c <= 0x9FA5; };
    // The test for empty text is needed because all_of is true of an empty range.
    return !text.empty() && std::ranges::all_of(engine::ToUtf32(text), ideograph);
}

void XueWeiNames::LoadContent(std::string_view text, Fsplit splitter, Table& first, Table* second) {
    for (const std::string& line : engine::Split(text, "\n")) {
        const std::vector<std::string> fields = splitter(engine::Trim(line));
        if (fields.size() < 2) continue;
        // The two directions can differ when a value repeats: "a,X" and then "b,X" map both a and
        // b to X, but X only to a.
        first.emplace(fields[0], fields[1]);
        if (second) second->emplace(fields[1], fields[0]);
    }
}

std::vector<std::string> XueWeiNames::FsplitComma(std::string_view line) {
    return engine::Split(line, ",");
}

std::optional<std::string> XueWeiNames::Lookup(const Table& table, const std::string& key) {
    const auto found = table.find(key);
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

xueWeiDictionaryAsset::xueWeiDictionaryAsset()
    : xueWeiDictionaryAsset(
          engine::Resources::Require<engine::TextResource>("acupoints/names"),
          engine::Resources::Require<engine::TextResource>("acupoints/functions")) {}

xueWeiDictionaryAsset::xueWeiDictionaryAsset(std::shared_ptr<engine::TextResource> names,
                                             std::shared_ptr<engine::TextResource> functions)
    : m_dictionayContent(std::move(names)), m_dictionayContentFunction(std::move(functions)) {
    *gInstance = this;
}

void xueWeiDictionaryAsset::Awake() {
    LoadContentXueweName();
    LoadContentXueweFuntion();
}

void xueWeiDictionaryAsset::LoadContentXueweName() {
    LoadContent(m_dictionayContent->text, FsplitComma, m_XueWeiE2C, &m_XueWeiC2E);
}

void xueWeiDictionaryAsset::LoadContentXueweFuntion() {
    LoadContent(m_dictionayContentFunction->text, FsplitFuntion, m_XueWeiFuntion, nullptr);
}

std::vector<std::string> xueWeiDictionaryAsset::FsplitFuntion(std::string_view line) {
    if (const auto pieces = engine::Split(line, "："); pieces.size() > 1) {
        return {std::string(engine::Trim(pieces[0])), pieces[1]};
    }
    const auto pieces = engine::Split(line, "|");
    if (pieces.size() < 3) return {};
    // Bars within the text are put back: "1|name|a|b" gives "name" and "a|b".
    return {std::string(engine::Trim(pieces[1])),
            engine::Join({pieces.begin() + 2, pieces.end()}, "|")};
}

void xueWeiDictionary::Start() {
    const engine::Path file = engine::Folders::Current().data / m_sFileName;
    if (!std::filesystem::exists(file)) return;
    LoadContent(engine::ReadFile(file), FsplitComma, m_XueWeiE2C, &m_XueWeiC2E);
}

}  // namespace atlas
