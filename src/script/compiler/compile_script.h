#pragma once

#include <string>

#include "script/machine/runner.h"

namespace atlas::book_reader {

/// Compiles a script's text for instruction set 1, ready for Runner::Dump. Throws BookException,
/// with the line it got to, if the text does not parse, and ScriptError if it holds no statement.
Runner CompileScript(std::u16string text);

}  // namespace atlas::book_reader
