#include "book/library/book_file.h"

#include "book/library/book_format_error.h"

namespace atlas {
namespace {

std::ifstream& Opened(std::ifstream& stream, const engine::Path& path) {
    // The provider's window is all the buffering that a few short reads need.
    stream.rdbuf()->pubsetbuf(nullptr, 0);
    // Opening a pipe in its place would wait for ever.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored))
        throw engine::FileError(path, "cannot be opened");
    stream.open(path, std::ios::binary);
    if (!stream) throw engine::FileError(path, "cannot be opened");
    return stream;
}

}  // namespace

BookFile::BookFile(const engine::Path& path) : m_Window(Opened(m_Stream, path)) {}

std::string BookFile::Read(int start, int end) {
    if (start < 0 || end < start) {
        throw BookFormatError(fmt::format("the book has no bytes from {} to {}", start, end));
    }
    if (start >= Length()) return {};
    const int size = std::min(end, Length()) - start;
    std::string bytes(size, '\0');
    m_Window.Copy(start, bytes, 0, size);
    return bytes;
}

}  // namespace atlas
