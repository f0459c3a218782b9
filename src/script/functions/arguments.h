#pragma once

#include <string>

#include "script/machine/value.h"

/// How script functions read their arguments. Each throws ScriptError for a value that will not do,
/// and an absent one never does.
namespace atlas::book_reader {

const std::u16string& Present(const Value& value);
/// A decimal 32-bit integer.
int Integer(const Value& value);
/// Without its first and last character, whatever they are: a literal's quotes, usually.
std::u16string OuterRemoved(const Value& value);
/// Without any double quotes at either end.
std::u16string QuotesTrimmed(const Value& value);
/// One character: two units, if it lies outside the basic plane.
std::u16string FirstCharacter(const std::u16string& text);

}  // namespace atlas::book_reader
