#pragma once

#include <random>

namespace atlas {

/// A text or a run of bytes after one to three random edits: a unit changed, or a stretch dropped
/// or copied to another place.
template <class String>
String Mutated(String text, std::mt19937& random) {
    for (int edits = 1 + random() % 3; edits > 0 && !text.empty(); --edits) {
        const std::size_t at = random() % text.size();
        const std::size_t from = random() % text.size();
        const std::size_t length = 1 + random() % 8;
        switch (random() % 4) {
            case 0: text[at] = static_cast<typename String::value_type>(random() % 256); break;
            case 1: text[at] = text[from]; break;
            case 2: text.erase(at, length); break;
            default: text.insert(at, text.substr(from, length)); break;
        }
    }
    return text;
}

}  // namespace atlas
