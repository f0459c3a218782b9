#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// Searches in the UTF-8 bytes of a book. Positions are byte offsets. "Before" and "Forwards" mean
/// towards the start, "After" and "Afterwards" towards the end.
namespace atlas::Utility {

/// Bytes with random access. Asking for bytes that are not there throws `std::out_of_range`.
class IByteProvider {
public:
    virtual ~IByteProvider() = default;

    virtual void Copy(int pos, std::span<char> dest, int dest_off, int size) = 0;
    virtual std::uint8_t Item(int index) = 0;
    virtual int Length() const = 0;
};

/// Reads a seekable stream through a small window that is centred on each miss. A failed read
/// throws `std::ios_base::failure`.
class BinaryReaderProvider final : public IByteProvider {
public:
    static constexpr int BUFFER_SIZE = 200;

    explicit BinaryReaderProvider(std::istream& stream);

    void Copy(int pos, std::span<char> dest, int dest_off, int size) override;
    std::uint8_t Item(int index) override;
    int Length() const override { return m_length; }

private:
    void Read(int pos, char* dest, int size);

    std::istream& m_stream;
    int m_length = 0;
    std::array<char, BUFFER_SIZE> m_buffer{};
    int m_buffer_off = 0, m_buffer_size = 0;
};

class BufferReaderProvider final : public IByteProvider {
public:
    explicit BufferReaderProvider(std::string_view data) : m_data(data) {}

    void Copy(int pos, std::span<char> dest, int dest_off, int size) override;
    std::uint8_t Item(int index) override { return m_data.at(index); }
    int Length() const override { return static_cast<int>(m_data.size()); }

private:
    std::string_view m_data;
};

/// What a search reads, for the length of one call: a stream, bytes in memory or a provider.
class Bytes {
public:
    Bytes(IByteProvider& provider) : m_provider(&provider) {}
    Bytes(std::istream& stream) : Bytes(std::make_unique<BinaryReaderProvider>(stream)) {}
    Bytes(std::string_view data) : Bytes(std::make_unique<BufferReaderProvider>(data)) {}
    Bytes(const std::string& data) : Bytes(std::string_view(data)) {}

    IByteProvider* operator->() const { return m_provider; }

private:
    explicit Bytes(std::unique_ptr<IByteProvider> made)
        : m_provider(made.get()), m_made(std::move(made)) {}

    IByteProvider* m_provider;
    std::unique_ptr<IByteProvider> m_made;
};

// `words` is a set of single characters, and the hit is the `nums`-th of them from `from_pos`. The
// string forms give the text between `from_pos` and the index, which never includes the hit.

/// Just after the hit, or 0.
int GetIndexBeforeWords(const Bytes& data, int from_pos, std::u16string_view words, int nums);
std::u16string GetStringByWordsBefore(const Bytes& data, int from_pos, std::u16string_view words,
                                      int nums);
/// The hit's first byte, or the length.
int GetIndexByWordsAfterwards(const Bytes& data, int from_pos, std::u16string_view words, int nums);
std::u16string GetStringByWordsAfter(const Bytes& data, int from_pos, std::u16string_view words,
                                     int nums);

// The same for occurrences, which do not overlap, of a pattern. An empty one throws
// `std::out_of_range` as soon as a byte is looked at.

int GetPatternIndexForwards(const Bytes& data, int from_pos, std::u16string_view pattern, int nums);
std::u16string GetStringByPatternForwards(const Bytes& data, int from_pos,
                                          std::u16string_view pattern, int nums);
/// `from_pos` itself when that lies beyond the end.
int GetPatternIndexAfterwards(const Bytes& data, int from_pos, std::u16string_view pattern,
                              int nums);
std::u16string GetStringByPatternAfterwards(const Bytes& data, int from_pos,
                                            std::u16string_view pattern, int nums);

/// Whether `str` holds the text that `data` encodes.
bool Contains(std::u16string_view str, std::string_view data);
bool Contains(std::u16string_view str, std::uint8_t data);

/// The text of the bytes from `start` up to `end` or the end of the stream. A negative start or
/// count throws `std::out_of_range`.
std::u16string ReadString(std::istream& reader, int start, int end);

/// The line that the second line feed before byte `from` opens: the previous line when `from`
/// starts one, but never a file's first. None, with `line_start` -1, when there is no such line.
std::optional<std::u16string> ReadLineBackward(std::istream& reader, std::int64_t from,
                                               std::int64_t& line_start);

}  // namespace atlas::Utility
