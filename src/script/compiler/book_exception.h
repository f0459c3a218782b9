#pragma once

#include <stdexcept>

namespace atlas::book_reader {

/// The base of the compiler's errors. Each grammar rule throws its own kind, which is how the
/// rule above it knows to try its next alternative.
struct BookException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// clang-format off
struct ExpException : BookException { using BookException::BookException; };
struct StateException : BookException { using BookException::BookException; };
struct LeftStateException : BookException { using BookException::BookException; };
struct RightStateException : BookException { using BookException::BookException; };
struct NameException : BookException { using BookException::BookException; };
struct NumException : BookException { using BookException::BookException; };
struct StringException : BookException { using BookException::BookException; };
struct FuncCallException : BookException { using BookException::BookException; };
struct FuncNameException : BookException { using BookException::BookException; };
struct ParamException : BookException { using BookException::BookException; };
// clang-format on

}  // namespace atlas::book_reader
