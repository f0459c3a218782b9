#pragma once

#include "body/acupoints/dictionary.h"

namespace atlas {

/// The other names of acupoints, from lines of "standard name,alias", read at the first lookup.
class SynonymEnviorment : public engine::Component {
public:
    struct Synonym {
        explicit Synonym(std::string_view text);

        std::unordered_map<std::string, std::vector<std::string>> name_alias;
        XueWeiNames::Table alias_name;
    };

    /// With the package's list.
    SynonymEnviorment();
    explicit SynonymEnviorment(std::shared_ptr<engine::TextResource> file);

    /// The one made last.
    static engine::Ref<SynonymEnviorment> Instance() { return *instance; }

    const Synonym& SYNONYM();
    /// The first of `ToAliases`.
    std::optional<std::string> ToAlias(const std::string& name);
    /// In the list's order.
    std::optional<std::vector<std::string>> ToAliases(const std::string& name);
    /// An alias of several points means the one listed first.
    std::optional<std::string> ToName(const std::string& alias);

private:
    static inline engine::Static<engine::Ref<SynonymEnviorment>> instance;
    std::shared_ptr<engine::TextResource> synonym_file;
    std::optional<Synonym> m_synonym;
};

}  // namespace atlas
