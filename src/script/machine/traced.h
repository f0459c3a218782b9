#pragma once

#include <fmt/format.h>

#include "engine/core/text.h"
#include "script/machine/value.h"

namespace atlas::book_reader {

/// A text in a log line, converted only if the line is written. Absent shows as nothing.
struct Traced {
    explicit Traced(const std::u16string& text) : text(text) {}
    explicit Traced(const Value& value) : text(value ? std::u16string_view(*value) : u"") {}

    std::u16string_view text;
};

}  // namespace atlas::book_reader

template <>
struct fmt::formatter<atlas::book_reader::Traced> : formatter<string_view> {
    auto format(const atlas::book_reader::Traced& traced, format_context& context) const {
        return formatter<string_view>::format(atlas::engine::ToUtf8(traced.text), context);
    }
};
