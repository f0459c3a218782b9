/*
 * Finds characters and patterns in UTF-8 bytes, and cuts out the text between a position and a
 * hit. The searches read through a `Bytes`, whose provider answers from memory or from a window
 * over a stream. The index functions do the scanning; the string functions pass the index to
 * `Slice` and convert the bytes to UTF-16. Hits are counted from 1, so a count of 0 or less is
 * never met and the search runs out.
 */
#include "shell/text/byte_search.h"

#include <algorithm>
#include <istream>
#include <limits>

#include "engine/core/text.h"

namespace atlas::Utility {
namespace {

bool IsSingle(std::uint8_t byte) {
    return byte < 0x80;
}

// True for 10xxxxxx, the second and later bytes of a character: in E3 80 82, which is "。", these
// are 80 and 82.
bool IsContinuation(std::uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

// The sum is taken in 64 bits, as two large ints could overflow. A size of 0 is accepted at the
// very end.
void CheckRange(int pos, int size, std::int64_t length) {
    if (pos < 0 || size < 0 || std::int64_t(pos) + size > length) {
        throw std::out_of_range(fmt::format("no {} bytes at {} of {}", size, pos, length));
    }
}

std::string Slice(const Bytes& data, int begin, int end) {
    // Comes before the range checks, so two equal positions give an empty string even beyond the
    // end.
    if (begin == end) return {};
    if (begin > end) throw std::out_of_range(fmt::format("no bytes from {} to {}", begin, end));
    CheckRange(begin, 0, data->Length());
    CheckRange(end, 0, data->Length());
    std::string bytes(end - begin, '\0');
    data->Copy(begin, bytes, 0, end - begin);
    return bytes;
}

bool MatchesAt(const Bytes& data, int pos, std::string_view pattern) {
    // An empty pattern would match everywhere with a step of 0, and the searches would never
    // advance.
    if (pattern.empty()) throw std::out_of_range("the pattern is empty");
    // Where the pattern cannot fit is a plain mismatch, so a search may probe before the start or
    // near the end.
    if (pos < 0 || pos + std::ssize(pattern) > data->Length()) return false;
    return std::all_of(pattern.begin(), pattern.end(),
                       [&](std::uint8_t byte) { return data->Item(pos++) == byte; });
}

}  // namespace

BinaryReaderProvider::BinaryReaderProvider(std::istream& stream) : m_stream(stream) {
    // A fail bit left by an earlier read would make the seek fail.
    stream.clear();
    const std::streamoff length = stream.seekg(0, std::ios::end).tellg();
    if (length < 0 || length > std::numeric_limits<int>::max()) {
        throw std::ios_base::failure("the stream cannot be measured");
    }
    m_length = static_cast<int>(length);
}

void BinaryReaderProvider::Copy(int pos, std::span<char> dest, int dest_off, int size) {
    CheckRange(pos, size, m_length);
    CheckRange(dest_off, size, std::ssize(dest));
    if (size > BUFFER_SIZE) return Read(pos, dest.data() + dest_off, size);
    if (pos < m_buffer_off || pos + size > m_buffer_off + m_buffer_size) {
        // One byte at 500 gives 500 + 1 - 100 = 401, so in a long stream the window holds 401 to
        // 600 and serves steps in either direction.
        m_buffer_off = std::max(0, pos + (size + 1) / 2 - BUFFER_SIZE / 2);
        const int wanted = std::min(m_length - m_buffer_off, BUFFER_SIZE);
        // Empty until the read has succeeded.
        m_buffer_size = 0;
        Read(m_buffer_off, m_buffer.data(), wanted);
        m_buffer_size = wanted;
    }
    std::copy_n(m_buffer.begin() + (pos - m_buffer_off), size, dest.begin() + dest_off);
}

std::uint8_t BinaryReaderProvider::Item(int index) {
    char one_byte = 0;
    Copy(index, {&one_byte, 1}, 0, 1);
    return one_byte;
}

void BinaryReaderProvider::Read(int pos, char* dest, int size) {
    m_stream.clear();
    if (!m_stream.seekg(pos).read(dest, size)) {
        throw std::ios_base::failure(fmt::format("cannot read {} bytes at {}", size, pos));
    }
}

void BufferReaderProvider::Copy(int pos, std::span<char> dest, int dest_off, int size) {
    // `copy` would quietly deliver fewer bytes near the end, so the range is checked first.
    CheckRange(pos, size, Length());
    CheckRange(dest_off, size, std::ssize(dest));
    m_data.copy(dest.data() + dest_off, size, pos);
}

int GetIndexBeforeWords(const Bytes& data, int from_pos, std::u16string_view words, int nums) {
    int hits = 0;
    // One past the last byte of the character being gathered.
    std::optional<int> end;
    // Going back, a character's last byte comes first: it fixes `end`, and the character is looked
    // up once its lead byte is reached. For "。" at bytes 1 to 3, `end` becomes 4 at byte 3 and the
    // slice is taken at byte 1.
    for (int i = std::max(from_pos, 0) - 1; i >= 0; --i) {
        const std::uint8_t byte = data->Item(i);
        if (IsContinuation(byte)) {
            if (!end) end = i + 1;
            continue;
        }
        if (IsSingle(byte)) end = i + 1;
        if (end && Contains(words, Slice(data, i, *end)) && ++hits == nums) return *end;
        end.reset();
    }
    return 0;
}

int GetIndexByWordsAfterwards(const Bytes& data, int from_pos, std::u16string_view words,
                              int nums) {
    const int length = data->Length();
    int hits = 0;
    for (int start = from_pos, end = 0; start < length; start = end) {
        const std::uint8_t byte = data->Item(start);
        end = start + 1;
        // A start inside a character skips the rest of it.
        if (IsContinuation(byte)) continue;
        while (!IsSingle(byte) && end < length && IsContinuation(data->Item(end))) ++end;
        if (Contains(words, Slice(data, start, end)) && ++hits == nums) return start;
    }
    return length;
}

int GetPatternIndexForwards(const Bytes& data, int from_pos, std::u16string_view pattern,
                            int nums) {
    // `MatchesAt` is merely false past the end, so a start out there would otherwise walk back in
    // unnoticed.
    if (from_pos > 0) CheckRange(0, from_pos, data->Length());
    const std::string bytes = engine::ToUtf8(pattern);
    const int size = static_cast<int>(bytes.size());
    int hits = 0;
    for (int end = from_pos; end > 0;) {
        const bool match = MatchesAt(data, end - size, bytes);
        if (match && ++hits == nums) return end;
        // A hit is stepped over whole: in "aaaa" from 4, "aa" is found ending at 4 and then at 2.
        end -= match ? size : 1;
    }
    return 0;
}

int GetPatternIndexAfterwards(const Bytes& data, int from_pos, std::u16string_view pattern,
                              int nums) {
    if (from_pos < 0) CheckRange(from_pos, 0, data->Length());
    const std::string bytes = engine::ToUtf8(pattern);
    int hits = 0, start = from_pos;
    while (start < data->Length()) {
        const bool match = MatchesAt(data, start, bytes);
        if (match && ++hits == nums) break;
        start += match ? static_cast<int>(bytes.size()) : 1;
    }
    return start;
}

std::u16string GetStringByWordsBefore(const Bytes& data, int from_pos, std::u16string_view words,
                                      int nums) {
    return engine::ToUtf16(Slice(data, GetIndexBeforeWords(data, from_pos, words, nums), from_pos));
}

std::u16string GetStringByWordsAfter(const Bytes& data, int from_pos, std::u16string_view words,
                                     int nums) {
    return engine::ToUtf16(
        Slice(data, from_pos, GetIndexByWordsAfterwards(data, from_pos, words, nums)));
}

std::u16string GetStringByPatternForwards(const Bytes& data, int from_pos,
                                          std::u16string_view pattern, int nums) {
    return engine::ToUtf16(
        Slice(data, GetPatternIndexForwards(data, from_pos, pattern, nums), from_pos));
}

std::u16string GetStringByPatternAfterwards(const Bytes& data, int from_pos,
                                            std::u16string_view pattern, int nums) {
    // A start beyond the end comes back unchanged as the index, and `Slice` makes an empty text of
    // it.
    return engine::ToUtf16(
        Slice(data, from_pos, GetPatternIndexAfterwards(data, from_pos, pattern, nums)));
}

bool Contains(std::u16string_view str, std::string_view data) {
    return str.find(engine::ToUtf16(data)) != str.npos;
}

bool Contains(std::u16string_view str, std::uint8_t data) {
    return Contains(str, std::string(1, static_cast<char>(data)));
}

std::u16string ReadString(std::istream& reader, int start, int end) {
    if (start < 0 || end < start) {
        throw std::out_of_range(fmt::format("no bytes from {} to {}", start, end));
    }
    const Bytes data(reader);
    return engine::ToUtf16(
        Slice(data, std::min(start, data->Length()), std::min(end, data->Length())));
}

std::optional<std::u16string> ReadLineBackward(std::istream& reader, std::int64_t from,
                                               std::int64_t& line_start) {
    line_start = -1;
    try {
        const Bytes data(reader);
        if (from < 0 || from > data->Length()) return std::nullopt;
        // In "a\nb\nc" from 4, the first line feed found is at 3 and the second at 1, so the start
        // is 2, where "b" begins.
        const int start = GetPatternIndexForwards(data, static_cast<int>(from), u"\n", 2);
        // A hit ends at 1 or later, so 0 can only mean that there was none.
        if (start == 0) return std::nullopt;
        std::u16string line = GetStringByWordsAfter(data, start, u"\r\n", 1);
        // Set only now, as reading the line can still throw and -1 has to stand then.
        line_start = start;
        return line;
    } catch (const std::ios_base::failure&) {
        return std::nullopt;
    }
}

}  // namespace atlas::Utility
