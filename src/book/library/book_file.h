#pragma once

#include <fstream>
#include <string>

#include "engine/core/system/files.h"
#include "shell/text/byte_search.h"

namespace atlas {

/// One of a book's files, open for the length of one read.
class BookFile {
public:
    /// Throws FileError.
    explicit BookFile(const engine::Path& path);

    /// For the byte searches.
    Utility::IByteProvider& Bytes() { return m_Window; }
    int Length() const { return m_Window.Length(); }
    /// Stops at the end of the file. Throws BookFormatError if `start` and `end` are no range.
    std::string Read(int start, int end);

private:
    std::ifstream m_Stream;
    Utility::BinaryReaderProvider m_Window;
};

}  // namespace atlas
