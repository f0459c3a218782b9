/*
 * Runs a small script from a temporary package and checks where its program comes from: memory,
 * the stored page.bin or the script itself. Each Host records what its script draws, so a result
 * shows both that a run happened and which program it used. RunAfresh clears the shared runners
 * first, which leaves only the files to go by.
 */
#include "book/book_fixture.h"
#include "book/host/runner_maintainer.h"
#include "book/host/scriptor_executor.h"
#include "book/library/book_server.h"
#include "script/stand_ins.h"

namespace atlas {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

class Host final : public ScriptorExecutor {
public:
    Host(const engine::Path& folder, const char16_t* key)
        : ScriptorExecutor("books/test/", folder, "page") {
        // The script draws the value of this key, so the texts the tests expect also show that the
        // later value replaces the earlier.
        AddLeapValue(u"key", u"overwritten");
        AddLeapValue(u"key", key);
    }

    // Shared, so that a test can still read the page after its host is gone.
    const std::shared_ptr<book_reader::RecordingPage> page =
        std::make_shared<book_reader::RecordingPage>();

private:
    std::shared_ptr<IShowSentence> ShowSentenceCreate() override { return page; }
};

class ScriptHost : public BookTest {
protected:
    ScriptHost() {
        engine::Folders::SetCurrent(
            {.package = data / "package", .data = data.Get(), .cache = data / "c"});
        engine::WriteFileAtomically(data / "package/books/test/page", kShowsKey);
        host.AddComponent<BookServer>();
    }

    /// As a new process would.
    std::vector<std::string> RunAfresh() {
        RunnerMaintainerFactory::Instance() = {};
        Host fresh(folder, u"合谷");
        Await(fresh.Exec());
        return fresh.page->drawn;
    }

    static constexpr char kShowsKey[] = R"(show_sentence("r", key);)";
};

TEST_F(ScriptHost, RunsThatWaitForOneCopyEachKeepTheirPageUnlessItHasGone) {
    Host first(folder, u"一"), second(folder, u"二"), destroyed(folder, u"三");
    auto dropped = std::make_unique<Host>(folder, u"四");
    const auto dropped_page = dropped->page;
    // All four runs start before any is awaited, so they wait for the same copy. One host is then
    // destroyed and another deleted in mid-run; both runs must still finish, with a null result.
    const auto runs = {first.Exec(), second.Exec(), destroyed.Exec(), dropped->Exec()};
    ASSERT_FALSE(runs.begin()->Done());
    destroyed.Destroy();
    dropped.reset();

    std::vector<bool> ran;
    for (const auto& run : runs) ran.push_back(Await(run) != nullptr);
    EXPECT_THAT(ran, ElementsAre(true, true, false, false));
    EXPECT_THAT(first.page->drawn, ElementsAre("show 一"));
    EXPECT_THAT(second.page->drawn, ElementsAre("show 二"));
    EXPECT_THAT(destroyed.page->drawn, testing::Not(testing::Contains("show 三")));
    EXPECT_THAT(dropped_page->drawn, IsEmpty());

    // From now on neither file is needed, and a run is over when Exec returns.
    fs::remove(folder / "page.bin");
    EXPECT_TRUE(first.Exec().Done());
    // The program came from memory, since compiling again would have stored the file anew.
    EXPECT_FALSE(fs::exists(folder / "page.bin"));
}

TEST_F(ScriptHost, AStoredProgramWinsOverItsScriptUnlessItIsDamaged) {
    EXPECT_THAT(RunAfresh(), ElementsAre("show 合谷"));
    // The new script draws twice, so one line drawn means the stored program and two mean the
    // script. Cutting page.bin to 9 bytes makes it unusable and brings the script into force.
    engine::WriteFileAtomically(folder / "page", std::string(kShowsKey) + kShowsKey);
    EXPECT_THAT(RunAfresh(), ElementsAre("show 合谷"));
    fs::resize_file(folder / "page.bin", 9);
    EXPECT_THAT(RunAfresh(), ElementsAre("show 合谷", "show 合谷"));
}

TEST_F(ScriptHost, AScriptThatIsMissingOrDoesNotCompileFailsTheRunAndIsTriedAgain) {
    fs::remove(data / "package/books/test/page");
    EXPECT_ANY_THROW(RunAfresh());
    for (const char* script : {"", "show_sentence(;"}) {
        engine::WriteFileAtomically(folder / "page", script);
        // An empty script fails like one that does not compile. Neither may leave a page.bin,
        // which would win over the corrected script in the last run.
        EXPECT_THROW(RunAfresh(), engine::FileError);
        EXPECT_FALSE(fs::exists(folder / "page.bin"));
    }
    engine::WriteFileAtomically(folder / "page", kShowsKey);
    EXPECT_THAT(RunAfresh(), ElementsAre("show 合谷"));
}

}  // namespace
}  // namespace atlas
