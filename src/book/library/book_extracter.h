#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "book/library/key_index.h"
#include "engine/core/system/files.h"
#include "engine/scene/scene_object.h"
#include "script/key_point.h"
#include "shell/text/word_cut.h"

namespace atlas {

/// The text engine of an open book: it knows where every indexed word occurs, and reads passages
/// with their words. The text stays on disk; a read costs what its passage costs, whatever the size
/// of the book.
///
/// Passages come back trimmed of white space. A read throws FileError or BookFormatError.
class BookExtracter final : public engine::Component {
public:
    /// Builds the word map on a worker. Nothing may be read until the result has come.
    engine::Future<bool> Init(engine::Path txt_path, const engine::Path& key_path);
    bool Inited() const { return m_IndexMap != nullptr; }

    /// Around the occurrence, out to the `num`-th character of `splitters` on either side, or to
    /// the ends of the file.
    std::u16string ReadByIndex(const KeyPoint& index, const std::u16string& splitters,
                               int num) const;
    std::u16string ReadByIndex(const KeyPoint& index, const std::u16string& splitters, int num,
                               WordCutList& words) const;
    /// The same, out to the `num`-th occurrence of the whole of `pattern`.
    std::u16string ReadByIndexPattern(const KeyPoint& index, const std::u16string& pattern,
                                      int num) const;
    std::u16string ReadByIndexPattern(const KeyPoint& index, const std::u16string& pattern, int num,
                                      WordCutList& words) const;
    /// A byte range. `words` becomes null unless the range holds an indexed word of 2 to 7 units
    /// that does not end it.
    std::u16string ReadSentenceByAddr(int start, int end, WordCutList& words) const;
    /// The occurrence's sentence and the next one, with their full stops.
    std::u16string ReadByIndex(const KeyPoint& index) const;

    /// The word's occurrences in text order, which are remembered; null if there are none. They
    /// last as long as this component.
    const std::vector<KeyPoint>* QueryAndRemember(const std::optional<std::u16string>& key);
    const std::vector<KeyPoint>* CurrentKeyPoints() const { return m_CurrentKeyPoints; }

    /// Here a page is one of the remembered occurrences; each gives none if there is no such page.
    std::optional<std::string> GetAffiliatedKeyword(int page) const;
    std::optional<std::vector<std::string>> GetAffiliatedKeywords() const;
    std::optional<std::u16string> ReadOnePage(int page) const;
    /// The first page of `key`.
    std::optional<std::u16string> ReadOnePage(const std::u16string& key);

private:
    const std::vector<KeyPoint>* Occurrences(const std::u16string& word) const;
    const KeyPoint* Remembered(int page) const;
    const KeyPoint* FindOccurrenceIn(const Passage& passage) const;
    std::u16string TrimWithWords(const Passage& passage, const KeyPoint& known,
                                 WordCutList& words) const;

    engine::Path m_RawTxtPath;
    engine::Path m_KeyIndexPath;
    std::shared_ptr<const WordMap> m_IndexMap;
    const std::vector<KeyPoint>* m_CurrentKeyPoints = nullptr;
};

}  // namespace atlas
