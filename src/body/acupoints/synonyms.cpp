/*
 * Translates between acupoint names and their aliases, using two tables that are parsed from a
 * comma-separated text at the first lookup and then kept.
 */
#include "body/acupoints/synonyms.h"

#include "engine/core/text.h"

namespace atlas {

SynonymEnviorment::Synonym::Synonym(std::string_view text) {
    for (const std::string& line : engine::Split(text, "\n")) {
        const std::vector<std::string> fields = engine::Split(line, ",");
        if (fields.size() < 2) continue;
        const std::string name(engine::Trim(fields[0])), alias(engine::Trim(fields[1]));
        // A name collects its aliases in file order, but an alias keeps its first name: after
        // "A,X" and "B,X", X leads to A.
        name_alias[name].push_back(alias);
        alias_name.emplace(alias, name);
    }
}

SynonymEnviorment::SynonymEnviorment()
    : SynonymEnviorment(engine::Resources::Require<engine::TextResource>("acupoints/synonyms")) {}

SynonymEnviorment::SynonymEnviorment(std::shared_ptr<engine::TextResource> file)
    : synonym_file(std::move(file)) {
    *instance = this;
}

const SynonymEnviorment::Synonym& SynonymEnviorment::SYNONYM() {
    if (!m_synonym) m_synonym.emplace(synonym_file->text);
    return *m_synonym;
}

std::optional<std::string> SynonymEnviorment::ToAlias(const std::string& name) {
    const auto aliases = ToAliases(name);
    // The list has at least one entry, since a name is entered only together with an alias.
    return aliases ? std::optional(aliases->front()) : std::nullopt;
}

std::optional<std::vector<std::string>> SynonymEnviorment::ToAliases(const std::string& name) {
    const auto found = SYNONYM().name_alias.find(name);
    // Both calls return the same object, so the iterators can be compared.
    return found == SYNONYM().name_alias.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> SynonymEnviorment::ToName(const std::string& alias) {
    return XueWeiNames::Lookup(SYNONYM().alias_name, alias);
}

}  // namespace atlas
