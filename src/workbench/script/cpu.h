#pragma once

#include <string>

#include "script/machine/runner.h"

namespace atlas::workbench {

/// An early function set: fifteen functions that give fixed texts, put straight into a runner at
/// the ids that instruction set 1 gives the same names. Later ids stay empty slots.
class CPU {
public:
    static constexpr int SLOT_CALL_WUSHU = 1, SLOT_CALL_SIZONG = 2, SLOT_CALL_BAHUI = 3,
                         SLOT_CALL_MU = 4, SLOT_CALL_SHU = 5, SLOT_CALL_JINZHEN = 6,
                         SLOT_CALL_JINJIU = 7, SLOT_CALL_SICKOF = 8, SLOT_CALL_SENTENCE = 9,
                         SLOT_CALL_ADD_LOGO = 10, SLOT_CALL_ADD_BUTTON = 11,
                         SLOT_CALL_ADD_NAMES = 12, SLOT_CALL_GET_XUEWEI = 13,
                         SLOT_CALL_WHOLE_OF = 14, SLOT_CALL_SCATTER = 15;

    explicit CPU(book_reader::Runner& runner);
};

/// A script that lies beside the build, for trying the language from the desktop.
struct Program {
    /// The whole of "../../program.txt", from the working folder. Throws `FileError`.
    static std::string Read();
};

}  // namespace atlas::workbench
