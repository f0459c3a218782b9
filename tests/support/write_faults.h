#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "engine/core/system/files.h"

namespace atlas {

/// Has the write probe's call number `step` (from 0) fail as a full disk would.
inline void FailAtWrite(int step) {
    engine::SetWriteProbe([step, write = 0](const engine::Path& path) mutable {
        if (write++ == step) throw engine::FileError(path, "the disk is full");
    });
}

/// Runs `work` in a child process that ends at the write probe's call number `step` (from 0) as a
/// killed app would: nothing after it runs, no destructor, no handler. Gives whether the child was
/// ended there, which is false once `step` lies beyond what `work` writes.
inline bool KilledAtWrite(int step, const std::function<void()>& work) {
    constexpr int kKilled = 3;
    const pid_t child = ::fork();
    if (child == 0) {
        int write = 0;
        engine::SetWriteProbe([&](const engine::Path&) {
            if (write++ == step) ::_exit(kKilled);
        });
        work();
        ::_exit(0);
    }
    int status = 0;
    EXPECT_GE(child, 0);
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    return WIFEXITED(status) && WEXITSTATUS(status) == kKilled;
}

}  // namespace atlas
