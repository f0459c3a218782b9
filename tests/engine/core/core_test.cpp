/*
 * Tests the engine's base layer: rotations, delegates and events, text conversion, files,
 * preferences and child processes. Tests that write to disk work in a TemporaryFolder of their
 * own, and several count the entries of a folder afterwards to show that no draft was left behind.
 * Seeding is interrupted at each write in turn and then repeated. Preferences are static state, so
 * their test resets them at its end.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <set>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/statics.h"
#include "engine/core/system/preferences.h"
#include "engine/core/system/process.h"
#include "engine/core/text.h"
#include "support/world_test.h"
#include "support/write_faults.h"

namespace atlas::engine {
namespace {

TEST(Rotations, FollowTheLeftHandedConventions) {
    EXPECT_TRUE(Near(Euler(0, 90, 0) * kForward, kRight));
    EXPECT_TRUE(Near(Euler(0, 0, 90) * kRight, kUp));
    EXPECT_TRUE(Near(Euler(90, 0, 0) * kForward, -kUp));
    // Fixes the order as Z, then X, then Y: right turns to up, up to forward, and forward back to
    // right. Turning about X first would end elsewhere.
    EXPECT_TRUE(Near(Euler(90, 90, 90) * kRight, kRight));
    // Angles come back from 0 up to 360, so -20 returns as 340.
    EXPECT_TRUE(Near(EulerAngles(Euler(-20, 130, 45)), {340, 130, 45}, 1e-2f));
    EXPECT_TRUE(Near(LookRotation({1, 0, 0}) * kUp, kUp));
}

TEST(Rotations, SurviveVectorsWithoutADirection) {
    EXPECT_EQ(LookRotation({}), Quat());
    // Looking straight up or down, the up vector no longer settles the roll, so only the forward
    // direction is checked.
    for (const Vec3 forward : {kUp, -kUp})
        EXPECT_TRUE(Near(LookRotation(forward) * kForward, forward));
    // Opposite vectors leave the axis of the half turn open, so only where it leads is checked.
    EXPECT_TRUE(Near(FromToRotation(kUp, -kUp) * kUp, -kUp));
    EXPECT_EQ(Angle(Vec3(-1), Vec3()), 0);
}

// The two methods pull in opposite directions, so the count shows which handlers ran.
struct Counter : Tracked {
    void Up() { ++count; }
    void Down() { --count; }
    int count = 0;
};

TEST(Delegates, AreEqualByObjectAndMethodOrByClosure) {
    Counter a, b;
    EXPECT_EQ(Action(&a, &Counter::Up), Action(&a, &Counter::Up));
    EXPECT_NE(Action(&a, &Counter::Up), Action(&a, &Counter::Down));
    EXPECT_NE(Action(&a, &Counter::Up), Action(&b, &Counter::Up));
    const auto lambda = [] {};
    const Action closure = lambda;
    EXPECT_EQ(closure, Action(closure));
    // Wrapping the same lambda again makes a different delegate, while a copy stays equal. To
    // remove a closure from an event, one must therefore keep the Action that was added, as `once`
    // does in the next test.
    EXPECT_NE(closure, Action(lambda));
}

TEST(Events, RemoveTheLastEqualHandlerAndFireACopy) {
    std::string order;
    Event<> event;
    const Action a = [&] { order += 'a'; };
    // Declared before it is assigned, because the closure has to refer to the delegate that holds
    // it.
    Action once;
    once = [&] {
        order += 'o';
        // Must come before the nested Fire, which would otherwise call this handler again without
        // end.
        event.Remove(once);
        event.Fire();
    };
    for (const Action& handler : {a, once, a}) event.Add(handler);
    event.Remove(a);
    event.Fire();
    // Removing the last `a` leaves a, once. Firing writes 'a', then 'o', and the nested firing,
    // with `once` gone, writes the final 'a'. Had the first `a` been removed, the result would be
    // "oaa".
    EXPECT_EQ(order, "aoa");
}

TEST(Events, ForEachEventAddsToEveryEventAndRemovesFromEvery) {
    Counter counter;
    Event<> up, down;
    // One list serves both adding and removing, so the two cannot drift apart.
    const auto listen = [&](Listening how) {
        ForEachEvent(how, &counter, up, &Counter::Up, down, &Counter::Down);
    };
    listen(Listening::Add);
    up.Fire();
    up.Fire();
    down.Fire();
    EXPECT_EQ(counter.count, 1);
    listen(Listening::Remove);
    EXPECT_TRUE(up.Empty());
    EXPECT_TRUE(down.Empty());
}

TEST(Text, ConvertsWithoutFailingOrCuttingPairs) {
    EXPECT_EQ(ToUtf16("穴𠮷"), u"穴𠮷");
    EXPECT_EQ(ToUtf8(u"穴𠮷"), "穴𠮷");
    // The sequence lacks its third byte: it becomes one replacement character, and the z after it
    // survives.
    EXPECT_EQ(ToUtf16("a\xE7\xA9z"), u"a\uFFFDz");
    // The second character takes two UTF-16 units, so a cut after two units would split it; the
    // half is dropped and only the first character stays.
    EXPECT_EQ(ToUtf8(Left(u"穴𠮷", 2)), "穴");
    EXPECT_EQ(ParseInt64(" -9223372036854775808 "), std::numeric_limits<std::int64_t>::min());
    // The last of these is one more than the largest 32-bit int.
    for (const char* bad : {"", "1x", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    EXPECT_FALSE(ParseFloat("nan"));
}

TEST(Files, AFailedWriteNamesThePathAndLeavesNoDraft) {
    const TemporaryFolder folder;
    // Creates `note` as a folder, so that writing a file of that name has to fail.
    WriteFileAtomically(folder / "note/a", "old");
    EXPECT_THAT([&] { WriteFileAtomically(folder / "note", "new"); },
                ::testing::ThrowsMessage<FileError>(::testing::HasSubstr("note")));
    EXPECT_EQ(ReadFile(folder / "note/a"), "old");
    // The one entry is `note` itself; a forgotten draft would be a second.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Get()), {}), 1);
}

TEST(Files, ALinkStaysAndWhatItLeadsToIsReplaced) {
    const TemporaryFolder folder;
    WriteFileAtomically(folder / "real/p.json", "old");
    std::filesystem::create_symlink("real/p.json", folder / "p.json");
    std::filesystem::create_symlink("p.json", folder / "again.json");
    // Follows two links, again.json to p.json to real/p.json. Renaming a draft over the given path
    // would replace the link instead.
    WriteFileAtomically(folder / "again.json", "new");
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "p.json"));
    EXPECT_EQ(ReadFile(folder / "real/p.json"), "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "real"), {}), 1);

    std::filesystem::create_directory(folder / "empty");
    std::filesystem::create_directory_symlink("empty", folder / "linked");
    // A link is refused even though the folder it leads to is empty.
    EXPECT_FALSE(RemoveEmptyFolder(folder / "linked"));
    EXPECT_FALSE(RemoveEmptyFolder(folder / "p.json"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "linked"));
    EXPECT_TRUE(RemoveEmptyFolder(folder / "empty"));
}

TEST(Files, OnlyAnOrdinaryFileIsReadAndAnythingElseIsRefusedAtOnce) {
    const TemporaryFolder folder;
    // Opening a pipe for reading normally waits for a writer, and /dev/zero has no end, so a
    // reader that did not check the kind of file first would hang here.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink("pipe", folder / "link");
    for (const Path& special :
         {folder / "pipe", folder / "link", folder.Get(), Path("/dev/zero")}) {
        EXPECT_THROW(ReadFile(special), FileError) << special;
    }
}

TEST(Files, OnlyTheDraftsOfRunsThatHaveEndedAreCleared) {
    const TemporaryFolder folder;
    // A draft carries the number of the process that wrote it. This one is still running, so its
    // draft must stay.
    const std::string mine = fmt::format(".{}-1.tmp", ::getpid());
    // Beyond the largest process number that the system hands out.
    for (const std::string& name : {std::string(".99999999-3.tmp"), mine, std::string("notes.tmp"),
                                    std::string(".a-1.tmp")}) {
        WriteFileAtomically(folder / name, "draft");
    }
    ClearDrafts(folder.Get());
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Get()))
        left.insert(entry.path().filename());
    // The last two stay because they do not fit the pattern of a dot, a process number, a dash and
    // a number.
    EXPECT_EQ(left, (std::set<std::string>{mine, "notes.tmp", ".a-1.tmp"}));
}

TEST(Files, ANameCannotLeaveItsRoot) {
    EXPECT_EQ(JoinInside("/root", "a/../b"), "/root/b");
    // Joining an absolute path with the standard library discards the root, so "/etc" needs
    // refusing as much as the dots do.
    for (const char* bad : {"..", "a/../../b", "/etc"})
        EXPECT_THROW(JoinInside("/root", bad), FileError);
}

TEST(Files, AFolderIsSeededWholeOrNotAtAllAndACutShortSeedingIsRedone) {
    const TemporaryFolder root;
    const Path folder = root / "notes/0";
    const auto fill = [](const Path& draft) {
        for (const char* name : {"a/1", "a/2", "b/1"}) WriteFileAtomically(draft / name, name);
    };
    const auto expect_whole = [&] {
        for (const char* name : {"a/1", "a/2", "b/1"}) EXPECT_EQ(ReadFile(folder / name), name);
        // Only the folder `0` may remain, so the draft of an interrupted run has to be gone after
        // the next seeding.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root / "notes"), {}), 1);
    };
    // The three files of `fill` and one more write by SeedFolder itself. Counting starts at 0, so
    // 0 to 3 are cut short and 4 lets the seeding finish.
    constexpr int kWrites = 4;
    for (int killed_at = 0; killed_at <= kWrites; ++killed_at) {
        SCOPED_TRACE(killed_at);
        std::filesystem::remove_all(root / "notes");
        EXPECT_EQ(KilledAtWrite(killed_at, [&] { SeedFolder(folder, fill); }), killed_at < kWrites);
        if (killed_at < kWrites) {
            EXPECT_FALSE(std::filesystem::exists(folder));
            // True means that this call did the seeding; a folder that is already there gives
            // false, as in the other branch.
            EXPECT_TRUE(SeedFolder(folder, fill));
        } else {
            EXPECT_FALSE(SeedFolder(folder, fill));
        }
        expect_whole();
    }

    std::filesystem::remove_all(root / "notes");
    EXPECT_THROW(SeedFolder(folder,
                            [](const Path& draft) {
                                WriteFileAtomically(draft / "a", "a");
                                throw FileError(draft, "the disk is full");
                            }),
                 FileError);
    // The error passes through to the caller, but the half-filled draft is removed first.
    EXPECT_TRUE(std::filesystem::is_empty(root / "notes"));
}

TEST(Preferences, SurviveARestartAndDamageIsSetAside) {
    const TemporaryFolder folder;
    const LogCapture log;
    Preferences::Open(folder / "p");
    Preferences::SetInt("count", 3);
    Preferences::SetFloat("speed", 2);
    ASSERT_TRUE(Preferences::Save());
    // Opening the same path again stands in for a restart: the values must now come from the file.
    Preferences::Open(folder / "p");
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(Preferences::GetFloat("speed"), 2);

    // Nesting this deep could exhaust the stack of a parser that calls itself for each level.
    const std::string deep = std::string(70'000, '[') + std::string(70'000, ']');
    // Cut short, well formed but not an object, and nested too deeply: each must be moved aside
    // unchanged.
    for (const std::string& damaged :
         {std::string("[1"), std::string("[]"), "{\"count\":" + deep + "}"}) {
        WriteFileAtomically(folder / "p", damaged);
        Preferences::Open(folder / "p");
        EXPECT_FALSE(Preferences::Has("count"));
        // A plain comparison keeps a failure from printing some 140,000 characters.
        EXPECT_TRUE(ReadFile(folder / "p.damaged") == damaged);
        // Shows that saving works again after damage, and gives the next round a value that must
        // disappear.
        Preferences::SetInt("count", 3);
        ASSERT_TRUE(Preferences::Save());
    }
    // Otherwise later tests would find the preferences still open on a file in this temporary
    // folder.
    ResetStatics();
}

TEST(Processes, TakeArgumentsLiterallyAndKeepTheTimeLimit) {
    // No shell comes between: the text arrives as one argument, with neither the variable expanded
    // nor the semicolon obeyed.
    EXPECT_EQ(RunProcess({"echo", "$HOME; x"}, 20).output, "$HOME; x\n");
    // A process stopped by the limit has no exit code, whereas a program that cannot be started
    // throws.
    EXPECT_FALSE(RunProcess({"sleep", "100"}, 0.05).exit_code);
    EXPECT_THROW(RunProcess({"no-such-program"}, 1), std::system_error);
}

}  // namespace
}  // namespace atlas::engine
