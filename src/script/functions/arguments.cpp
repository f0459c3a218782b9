/*
 * Unwraps script arguments into the text, numbers and single characters that script functions
 * take. The readers of a Value go through Present first, so an absent one throws before anything
 * is parsed or cut. Lengths count 16-bit units, and IsPairAt keeps a surrogate pair from being
 * split.
 */
#include "script/functions/arguments.h"

#include "engine/core/text.h"
#include "script/machine/traced.h"

namespace atlas::book_reader {
namespace {

bool IsPairAt(std::u16string_view text, std::size_t at) {
    return at + 1 < text.size() && engine::IsHighSurrogate(text[at]) &&
           engine::IsLowSurrogate(text[at + 1]);
}

}  // namespace

const std::u16string& Present(const Value& value) {
    if (!value) throw ScriptError("an argument has no value");
    return *value;
}

int Integer(const Value& value) {
    const std::optional<int> number = engine::ParseInt(engine::ToUtf8(Present(value)));
    if (!number) throw ScriptError(fmt::format("'{}' is no integer", Traced(value)));
    return *number;
}

std::u16string OuterRemoved(const Value& value) {
    const std::u16string& text = Present(value);
    const std::size_t first = IsPairAt(text, 0) ? 2 : 1;
    // The size is tested first because size() - 2 is unsigned and would wrap for shorter text. For
    // "abc" with its quotes, 5 units, one goes at each end and 3 stay.
    const std::size_t last = text.size() >= 2 && IsPairAt(text, text.size() - 2) ? 2 : 1;
    if (text.size() < first + last) {
        throw ScriptError(fmt::format("'{}' is too short to be a quoted text", Traced(text)));
    }
    return text.substr(first, text.size() - first - last);
}

std::u16string QuotesTrimmed(const Value& value) {
    const std::u16string& text = Present(value);
    const std::size_t first = text.find_first_not_of(u'"');
    // Text made of quotes alone has no start, and substr would throw on npos.
    if (first == std::u16string::npos) return {};
    return text.substr(first, text.find_last_not_of(u'"') + 1 - first);
}

std::u16string FirstCharacter(const std::u16string& text) {
    if (text.empty()) throw ScriptError("an empty text has no first character");
    return text.substr(0, IsPairAt(text, 0) ? 2 : 1);
}

}  // namespace atlas::book_reader
