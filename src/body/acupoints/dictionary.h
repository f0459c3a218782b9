#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/scene/resources.h"

namespace atlas {

/// Acupoint codes ("xin_shaohai") and their Chinese names, both ways.
class XueWeiNames {
public:
    using Table = std::unordered_map<std::string, std::string>;
    /// Splits a line into its fields.
    using Fsplit = std::vector<std::string> (*)(std::string_view line);

    std::optional<std::string> LookupChinese(const std::string& code) const {
        return Lookup(m_XueWeiE2C, code);
    }
    std::optional<std::string> LookupPinYin(const std::string& chinese) const {
        return Lookup(m_XueWeiC2E, chinese);
    }
    /// Whether the text is one or more characters from U+4E00 to U+9FA5, and nothing else.
    static bool IsChinese(std::string_view text);

    /// Enters each line's second field under its first, and in `second` the other way round.
    /// The first line with a key wins; a line with fewer than two fields is skipped.
    static void LoadContent(std::string_view text, Fsplit splitter, Table& first, Table* second);
    static std::vector<std::string> FsplitComma(std::string_view line);
    static std::optional<std::string> Lookup(const Table& table, const std::string& key);

protected:
    Table m_XueWeiE2C, m_XueWeiC2E;
};

/// The app's acupoint dictionary: names and function texts, read when the component wakes.
class xueWeiDictionaryAsset : public engine::Component, public XueWeiNames {
public:
    /// With the package's texts.
    xueWeiDictionaryAsset();
    xueWeiDictionaryAsset(std::shared_ptr<engine::TextResource> names,
                          std::shared_ptr<engine::TextResource> functions);

    /// The one made last, which may not have woken yet.
    static engine::Ref<xueWeiDictionaryAsset> Instance() { return *gInstance; }

    /// What the point of that Chinese name is used for.
    std::optional<std::string> LookupFuntion(const std::string& chinese) const {
        return Lookup(m_XueWeiFuntion, chinese);
    }

    void LoadContentXueweName();
    void LoadContentXueweFuntion();
    /// Splits "name：text" and "ignored|name|text"; any other line has no fields.
    static std::vector<std::string> FsplitFuntion(std::string_view line);

private:
    void Awake() override;

    static inline engine::Static<engine::Ref<xueWeiDictionaryAsset>> gInstance;
    std::shared_ptr<engine::TextResource> m_dictionayContent, m_dictionayContentFunction;
    Table m_XueWeiFuntion;
};

/// A name table read from the data folder when the component starts; empty if the file is missing.
class xueWeiDictionary : public engine::Component, public XueWeiNames {
public:
    std::string m_sFileName = "xueweiDictionary.csv";

private:
    void Start() override;
};

}  // namespace atlas
