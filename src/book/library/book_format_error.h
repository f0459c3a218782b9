#pragma once

#include <stdexcept>

namespace atlas {

/// A book's key index or one of its XML files is not as docs/content.md describes it.
class BookFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace atlas
