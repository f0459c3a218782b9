#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/system/files.h"
#include "script/key_point.h"
#include "shell/text/word_cut.h"

/// A book's key index: a line for every occurrence of every indexed word, in text order.
///
///     word:char_start,char_end,byte_start,byte_end,attr,label CR LF
///
/// Both functions throw FileError or BookFormatError.
namespace atlas {

using WordMap = std::unordered_map<std::u16string, std::vector<KeyPoint>>;

/// Reads the whole index. Any thread may.
WordMap BuildWordMap(const engine::Path& key_path);

/// A stretch of the book's text as it is in the file.
struct Passage {
    /// Its first byte.
    int start = 0;
    std::string bytes;
    std::u16string text;

    int End() const { return start + static_cast<int>(bytes.size()); }
};

/// The words of a passage, from the lines around that of one occurrence inside it.
WordCutList GetCuttedWords(const engine::Path& key_path, const Passage& passage,
                           std::int64_t key_file_postion);

}  // namespace atlas
