#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace atlas {

class SceneObjectWord;
class WordCut;

/// Receives a word as its own kind, without a type test.
class IWordContainer {
public:
    virtual ~IWordContainer() = default;
    virtual void Accept(const std::shared_ptr<WordCut>& word) = 0;
    virtual void Accept(const std::shared_ptr<SceneObjectWord>& word) = 0;
};

/// An indexed word within a passage. It is placed by its distance from the end of the word before
/// it, or from the start of the passage; lengths and distances count 16-bit units. Always held by
/// a shared_ptr.
class WordCut : public std::enable_shared_from_this<WordCut> {
public:
    /// The word's class, as a book's key index numbers it. Only acupoints are treated specially.
    // clang-format off
    enum Attribute : int {
        COMMON, XUE_WEI, Season, WuXin, RenWu, GanZhi, Time, JinLuo, LiuQi, JiuFa, CiFa, TangYao,
        DaoYin, BianFa, QiXue, ShuJi, WenZhang, BodyPosition, BodyZuzhi, ZangFu, Sick, ZhengZhuang,
        Pic, YaoCai, ACTION,
    };
    // clang-format on

    WordCut() = default;
    WordCut(std::u16string word, int off, int len, Attribute attr)
        : m_Word(std::move(word)), m_Len(len), m_OffToPrev(off), m_Attr(attr) {}
    /// `attr` is the class as a decimal number; anything else throws std::invalid_argument.
    WordCut(std::u16string word, int len, std::string_view attr);
    WordCut(const WordCut&) = default;
    virtual ~WordCut() = default;

    const std::u16string& WORD() const { return m_Word; }
    int LEN() const { return m_Len; }
    void SetLEN(int len) { m_Len = len; }
    int OFF_TO_PREV() const { return m_OffToPrev; }
    void SetOFF_TO_PREV(int off) { m_OffToPrev = off; }
    /// From the end of the word before to the end of this one.
    int END_TO_PREV() const { return m_Len + m_OffToPrev; }
    Attribute ATTR() const { return m_Attr; }

    /// A copy of the same kind.
    virtual std::shared_ptr<WordCut> Clone() const { return std::make_shared<WordCut>(*this); }
    virtual void GiveTo(IWordContainer& container) { container.Accept(shared_from_this()); }

private:
    std::u16string m_Word;
    int m_Len = 0;
    int m_OffToPrev = 0;
    Attribute m_Attr = COMMON;
};

/// The words of a passage, in text order.
using WordCuts = std::vector<std::shared_ptr<WordCut>>;
/// The same as scripts and readers pass it around: shared, and null when there is no list at all.
using WordCutList = std::shared_ptr<WordCuts>;

}  // namespace atlas
