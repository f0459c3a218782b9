#include "shell/files/file_helpers.h"

#include <random>

#include "engine/core/text.h"

namespace atlas::Utility {
namespace {

enum class ByteOrder { Little, Big };

/// The units after the byte-order mark.
template <class Unit>
std::basic_string<Unit> Units(std::string_view bytes, ByteOrder order) {
    std::basic_string<Unit> units;
    for (std::size_t at = sizeof(Unit); at + sizeof(Unit) <= bytes.size(); at += sizeof(Unit)) {
        std::uint32_t unit = 0;
        for (std::size_t i = 0; i < sizeof(Unit); ++i) {
            const std::size_t offset = order == ByteOrder::Big ? i : sizeof(Unit) - 1 - i;
            unit = unit << 8 | static_cast<std::uint8_t>(bytes[at + offset]);
        }
        units += static_cast<Unit>(unit);
    }
    return units;
}

}  // namespace

std::string ReadFileStream(const engine::Path& path) {
    using namespace std::string_view_literals;
    std::string bytes = engine::ReadFile(path);
    if (bytes.starts_with("\xEF\xBB\xBF")) return bytes.substr(3);
    if (bytes.starts_with("\xFF\xFE\0\0"sv))
        return engine::ToUtf8(Units<char32_t>(bytes, ByteOrder::Little));
    if (bytes.starts_with("\0\0\xFE\xFF"sv))
        return engine::ToUtf8(Units<char32_t>(bytes, ByteOrder::Big));
    if (bytes.starts_with("\xFF\xFE"))
        return engine::ToUtf8(Units<char16_t>(bytes, ByteOrder::Little));
    if (bytes.starts_with("\xFE\xFF"))
        return engine::ToUtf8(Units<char16_t>(bytes, ByteOrder::Big));
    return bytes;
}

void EnsureDirectory(const engine::Path& path) {
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
}

std::int64_t NewGUID() {
    std::random_device source;
    using Limits = std::numeric_limits<std::int64_t>;
    return std::uniform_int_distribution(Limits::min(), Limits::max())(source);
}

}  // namespace atlas::Utility
