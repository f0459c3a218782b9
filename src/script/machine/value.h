#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace atlas::book_reader {

/// What a script computes with: a text, or absent. Absent is not the empty text.
using Value = std::optional<std::u16string>;

/// Stops a run: a missing argument, a bad cell, an empty function slot, a text that is no number.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace atlas::book_reader
