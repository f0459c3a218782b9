/*
 * Installs books, scripts and covers from a package folder into a storage folder through
 * BookServer and compares the resulting files with the package. Copies pass through a cache folder
 * and finish over several frames, so tests hold the returned futures and await them. A write probe
 * stands in for full disks and failed moves by throwing for chosen target paths. Ordinary copy
 * failures give an empty result, while a clash with a copy under way arrives as an exception from
 * the future.
 */
#include "book/library/book_server.h"

#include <gmock/gmock.h>

#include "book/book_fixture.h"
#include "engine/media/picture.h"

namespace atlas {
namespace {

namespace fs = std::filesystem;

const std::string kUrl = "books/zjdc/", kStem = "zjdc";

/// The path and contents of every file below a folder.
std::map<std::string, std::string> FilesIn(const engine::Path& root) {
    std::map<std::string, std::string> files;
    if (!fs::exists(root)) return files;
    for (const engine::Path& path : fs::recursive_directory_iterator(root)) {
        if (fs::is_regular_file(path))
            files[path.lexically_relative(root)] = engine::ReadFile(path);
    }
    return files;
}

class Library : public BookTest {
protected:
    Library() {
        engine::Folders::SetCurrent({.package = package, .data = storage, .cache = cache});
        BookFiles("[合谷]在手。").WriteTo(package / kUrl, kStem);
        // Taken before the cover and the script are added, so this holds just the four texts that
        // an installation should copy.
        texts = FilesIn(package);
        engine::WritePng(package / kUrl / "zjdc.png", engine::Picture(3, 2));
        engine::WriteFileAtomically(package / kUrl / "page.script", "key;");
    }
    // The probe is global and would otherwise act on the tests that follow.
    ~Library() override { engine::SetWriteProbe(nullptr); }

    std::optional<engine::Path> Install() { return Await(server.DownBooks(kUrl, kStem)); }

    /// By a FileError, or else by any other error.
    void FailWritesTo(const std::string& name, bool as_file_error = true) {
        // The probe sees the target path of a write or move before it happens; throwing from it
        // makes that step fail.
        engine::SetWriteProbe([name, as_file_error](const engine::Path& path) {
            if (path.filename() != name) return;
            if (as_file_error) throw engine::FileError(path, "disk full");
            throw std::runtime_error("out of memory");
        });
    }

    const engine::Path package = data / "package", storage = data / "data", cache = data / "cache";
    std::map<std::string, std::string> texts;
    BookServer& server = host.AddComponent<BookServer>();
};

TEST_F(Library, InstallsTheFourTextsOnceAndWhateverWasLeftInTheCacheNever) {
    // Leftovers of a broken run: a cut-off text and a temporary file. Neither may reach the
    // storage folder, and both must be gone from the cache afterwards.
    engine::WriteFileAtomically(cache / kUrl / "zjdc.txt", "cut sh");
    engine::WriteFileAtomically(cache / kUrl / ".stray.tmp", "");
    engine::LogCapture log;
    EXPECT_EQ(Install(), storage / kUrl);
    // Equality also shows that the cover and the script were not copied along.
    EXPECT_EQ(FilesIn(storage), texts);
    EXPECT_TRUE(FilesIn(cache).empty());
    EXPECT_TRUE(log.Contains("down laod books/zjdc/+zjdc success"));

    fs::remove_all(package);
    const Installed again = BookServer::Instance()->DownBooks(kUrl, kStem);
    // With the package gone, the result must be ready without a single frame, because the book is
    // already in storage.
    ASSERT_TRUE(again.Done());
    EXPECT_EQ(again.Get(), storage / kUrl);
}

TEST_F(Library, APackageThatLacksAFileInstallsNothing) {
    // Each round removes one of the four files and puts it back at the end, so the next round
    // lacks a different one.
    for (const auto& [name, contents] : texts) {
        fs::remove(package / name);
        engine::LogCapture log;
        EXPECT_EQ(Install(), std::nullopt) << name;
        EXPECT_TRUE(log.Contains((package / name).string()));
        EXPECT_TRUE(log.Contains("down laod books/zjdc/+zjdc failed"));
        EXPECT_FALSE(fs::exists(storage / kUrl));
        EXPECT_FALSE(fs::exists(cache / kUrl));
        engine::WriteFileAtomically(package / name, contents);
    }
    EXPECT_TRUE(Install());
}

TEST_F(Library, AFailedWriteOrMoveIsNoCopy) {
    for (const bool as_file_error : {true, false}) {
        // The first name fails the write of one file, the second the move of the finished book
        // folder, whose last path part is "zjdc".
        for (const char* name : {"zjdc_key.txt", "zjdc"}) {
            FailWritesTo(name, as_file_error);
            EXPECT_EQ(Install(), std::nullopt) << name << as_file_error;
            EXPECT_TRUE(FilesIn(storage).empty()) << name << as_file_error;
        }
        FailWritesTo("page.script", as_file_error);
        EXPECT_EQ(Await(server.DownScript(kUrl, "page.script")), std::nullopt) << as_file_error;
        // A failed script copy must not leave an empty book folder behind either.
        EXPECT_FALSE(fs::exists(storage / kUrl));
    }
}

TEST_F(Library, InstallsWhenNothingCanBeRenamedOutOfTheCache) {
    // What another file system amounts to: only what was written beside its destination gets there.
    const engine::Path book_folder = storage / "books/zjdc", script = book_folder / "page.script";
    engine::SetWriteProbe([=, script_tries = 0](const engine::Path& to) mutable {
        // The first attempt to place the script counts as the move from the cache and fails; the
        // second passes. A move to the book folder passes only if its texts already lie in
        // "zjdc.partial" beside it, which means they were written on the same file system.
        const bool from_cache =
            to == script ? script_tries++ == 0
                         : to == book_folder && !fs::exists(to.string() + ".partial/zjdc.xml");
        if (from_cache) throw engine::FileError(to, "Invalid cross-device link");
    });
    // This old partial folder must be emptied before use, or the stale file would show up in the
    // comparison below.
    engine::WriteFileAtomically(storage / "books/zjdc.partial/stale", "of a killed run");

    EXPECT_EQ(Install(), storage / kUrl);
    EXPECT_EQ(Await(server.DownScript(kUrl, "page.script")), script);
    texts[kUrl + "page.script"] = "key;";
    EXPECT_EQ(FilesIn(storage), texts);
    EXPECT_TRUE(FilesIn(cache).empty());
}

TEST_F(Library, ACopyUnderWayExcludesItsKeyAndOutlivesTheServer) {
    const Installed first = server.DownBooks(kUrl, kStem);
    const Installed second = server.DownBooks(kUrl, kStem);
    // The cover shares the address and stem of the running copy and is refused like the second
    // request.
    const auto cover = server.DownSprite(kUrl, kStem);
    // The server goes while the copy runs; the first future must still give its folder, and the
    // others their errors.
    engine::DestroyNow(host);

    EXPECT_THAT([&] { Await(second); },
                testing::ThrowsMessage<AlreadyDowning>("Downloading is in progress"));
    EXPECT_THROW(Await(cover), AlreadyDowning);
    EXPECT_EQ(Await(first), storage / kUrl);
    EXPECT_FALSE(BookServer::Instance());
}

TEST_F(Library, AScriptsCopyCanBeJoinedAndStaysInsideItsBook) {
    const Installed first = server.EnsureScript(kUrl, "page.script");
    // Unlike DownScript, EnsureScript waits for a copy under way and shares its result, so both
    // futures are done together.
    const Installed joined = server.EnsureScript(kUrl, "page.script");
    EXPECT_THROW(Await(server.DownScript(kUrl, "page.script")), AlreadyDowning);
    EXPECT_EQ(engine::ReadFile(Await(joined).value()), "key;");
    EXPECT_TRUE(first.Done());

    // A script the package lacks gives an empty result, but a name that leads out of the book's
    // folder is an error.
    EXPECT_EQ(Await(server.DownScript(kUrl, "missing.script")), std::nullopt);
    EXPECT_THROW(Await(server.DownScript(kUrl, "../../elsewhere")), engine::FileError);
}

TEST_F(Library, ListsABookWithOrWithoutItsCover) {
    const auto books = Await(server.GetBooks());
    ASSERT_EQ(books.size(), 1u);
    EXPECT_EQ(books[0].name, "针灸大成");
    EXPECT_EQ(books[0].face->Size(), engine::IVec2(3, 2));

    // A cover that cannot be decoded costs the book its picture but not its place in the list.
    engine::WriteFileAtomically(storage / "faces/zjdc.png", "no picture");
    EXPECT_EQ(Await(server.GetBooks()).at(0).face, nullptr);

    // With both the stored cover and the package's gone, the book is still listed and the log
    // names the file.
    fs::remove(storage / "faces/zjdc.png");
    fs::remove(package / kUrl / "zjdc.png");
    engine::LogCapture log;
    EXPECT_EQ(Await(server.GetBooks()).at(0).face, nullptr);
    EXPECT_TRUE(log.Contains("zjdc.png"));
}

}  // namespace
}  // namespace atlas
