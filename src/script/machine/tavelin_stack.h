#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <utility>

#include "script/machine/value.h"

namespace atlas::book_reader {

/// A stack whose positions count from the top. Reaching below the bottom throws ScriptError and
/// changes nothing.
template <typename T>
class TavelinStack {
public:
    void Push(T item) { m_Items.push_back(std::move(item)); }

    T Pop() {
        T item = (*this)[0];
        m_Items.pop_back();
        return item;
    }

    void Pop(int count) {
        if (count < 0 || count > Len()) {
            throw ScriptError("cannot pop " + std::to_string(count) + " of " +
                              std::to_string(Len()) + " stack items");
        }
        m_Items.erase(m_Items.end() - count, m_Items.end());
    }

    /// The item `index` places below the top.
    const T& operator[](std::int64_t index) const {
        if (index < 0 || index >= Len()) {
            throw ScriptError("nothing at stack position " + std::to_string(index));
        }
        return m_Items[static_cast<std::size_t>(Len() - 1 - index)];
    }

    int Len() const { return static_cast<int>(m_Items.size()); }

    /// A new stack of `len` items, whose position 0 is this stack's position `off`.
    TavelinStack Fork(int off, int len) const {
        TavelinStack fork;
        for (std::int64_t i = std::int64_t{off} + len - 1; i >= off; --i) fork.Push((*this)[i]);
        return fork;
    }

private:
    // A deque: a function keeps references to its arguments while it calls out, and what it calls
    // may run the same machine again.
    std::deque<T> m_Items;
};

/// The arguments of a script function; position 0 is the first one written in the script.
using Arguments = TavelinStack<Value>;

}  // namespace atlas::book_reader
