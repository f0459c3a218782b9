#pragma once

#include <cstdint>
#include <string>

namespace atlas {

/// One occurrence of an indexed word: a line of a book's key index. Ranges are half-open.
struct KeyPoint {
    /// In 16-bit units. Only differences between these mean anything.
    int str_start = 0;
    int str_end = 0;
    /// In bytes of the book's text file.
    int byte_start = 0;
    int byte_end = 0;
    /// Where its line begins in the key index.
    std::int64_t key_file_postion = 0;
    /// The name of the knowledge node it belongs to, in UTF-8.
    std::string knowledge_label;

    bool operator==(const KeyPoint&) const = default;
};

}  // namespace atlas
