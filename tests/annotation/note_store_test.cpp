/*
 * Saves notes into a real folder and interrupts the saving at every write in turn, by an error or
 * by killing the process, to show that a stored note stays whole. A save writes its files as
 * drafts, then a list of them named ".moving", then renames each draft into place. That list
 * decides what becomes of an interrupted save: without it the drafts are dropped, with it
 * SettleDrafts or the next save finishes the renames. The remaining tests cover reading: damaged,
 * altered or misplaced files must be mended or refused with a FileError.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "annotation/store/brush_predraw.h"
#include "annotation/store/comment_storer.h"
#include "annotation/store/file_batch.h"
#include "engine/media/picture.h"
#include "shell/services/tavelin_names.h"
#include "support/mutate.h"
#include "support/world_test.h"
#include "support/write_faults.h"

namespace atlas {
namespace {

using ::testing::ElementsAre;

/// A painter's part of a note, as it hands it to the storer.
std::shared_ptr<IObjCommentStore> Part(const std::string& name, engine::Pixel paint,
                                       int stroke_id) {
    // A part uses two IDs, one for its stroke and the next for its text: Part("heart", paint, 2)
    // holds 2 and 3. Parts of one note must start at least two apart.
    auto live = std::make_shared<CDrawerObjComment>();
    live->m_dirty = ModifyType::NewBorn;
    live->m_obj_name = name;
    live->m_texture = std::make_shared<engine::Texture>(engine::Picture(4, 4, paint));
    PointState dab{.color = {1, 0, 0, 1}, .size = 0.5f, .brush = "comment/texture/brush2/圆笔"};
    live->m_strokes.push_back({.ID = stroke_id, .ReferInterval = 1.5f, .Points = {dab, dab}});
    live->m_sub_comments.push_back(
        {.m_comment = "按之痛", .position = {12, 30, 0}, .list_seq = 1, .ID = stroke_id + 1});
    return std::make_shared<ObjComment2Store>(live);
}

class NoteStore : public WorldTest {
protected:
    // The probe is set for the whole process and refers to a test's local variables. A failed
    // ASSERT can leave a test before it takes its probe out, so it is taken out here as well.
    ~NoteStore() override { engine::SetWriteProbe(nullptr); }

    /// Saves a note on the heart and the kidney, under `title`, with paint of one colour.
    void Save(ICommentStorer& storer, const std::string& title, engine::Pixel paint) {
        storer.Add(title, CommentType::Title);
        storer.Add(ICommentStorer::ObjStores{Part("heart", paint, 2), Part("SHEN", paint, 5)});
        storer.Add(std::make_shared<engine::Texture>(engine::Picture(8, 6, paint)));
        // 9 is above every ID in the two parts (2, 3, 5 and 6), so reading has no reason to mend
        // it. The link with 0x7fffffff tries the largest 32-bit ID in a key.
        storer.Add(MediatorState{.ID = 9, .links = {LinkKey(2, 3), LinkKey(0x7fffffff, 6)}});
        storer.Add(StrokeEnviroments{{2, {.camera_state = {{"a", "b", "c", "d"}}}}});
        storer.Save();
    }

    static std::vector<std::string> Files(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename());
        }
        // A directory is listed in no fixed order, so the names are sorted to be comparable.
        std::ranges::sort(names);
        return names;
    }

    /// Whether every file of the note is wholly the one of `old_title` or of `new_title`, and
    /// the note opens.
    static void ExpectWhole(const std::string& id, const std::string& old_title,
                            const std::string& new_title, engine::Pixel old_paint,
                            engine::Pixel new_paint) {
        // Looser than ExpectSave: files of both saves may stand side by side, as after a kill
        // between two renames, but none may be torn. One pixel is enough to tell the saves apart,
        // since Save paints a picture in a single colour.
        CommentStorerJson note(id);
        ASSERT_NO_THROW(note.Load());
        EXPECT_THAT(note.GetComment(), ::testing::AnyOf(old_title, new_title));
        ASSERT_EQ(note.GetObjComments().size(), 2u);
        for (const auto& part : note.GetObjComments()) {
            const engine::Pixel pixel = engine::ReadPicture(part->PngFile()).At(0, 0);
            EXPECT_TRUE(pixel == old_paint || pixel == new_paint);
        }
        const engine::Pixel shot = engine::ReadPicture(note.Path() + "/abbrieve.png").At(0, 0);
        EXPECT_TRUE(shot == old_paint || shot == new_paint);
        // A fresh storer is used, so that the title comes from the summary and not from what Load
        // has already read.
        CommentStorerJson listed(id);
        ASSERT_NO_THROW(listed.LoadAbbrieve());
        EXPECT_THAT(listed.GetComment(), ::testing::AnyOf(old_title, new_title));
    }

    /// Whether the note opens with every file of the one save, and lists it.
    static void ExpectSave(const std::string& id, const std::string& title, engine::Pixel paint) {
        CommentStorerJson note(id);
        ASSERT_NO_THROW(note.Load());
        EXPECT_EQ(note.GetComment(), title);
        for (const auto& part : note.GetObjComments()) {
            EXPECT_EQ(engine::ReadPicture(part->PngFile()).At(0, 0), paint) << part->ObjName();
        }
        EXPECT_EQ(engine::ReadPicture(note.Path() + "/abbrieve.png").At(0, 0), paint);
        CommentStorerJson listed(id);
        ASSERT_NO_THROW(listed.LoadAbbrieve());
        EXPECT_EQ(listed.GetComment(), title);
    }

    /// A save that fails, unlike one that is killed, leaves no drafts behind.
    static void ExpectNoDrafts(const std::string& id) {
        // Covers the drafts, the temporary files and the list of what was to be moved in.
        for (const std::string& name : Files(CommentStorerJson(id).Path())) {
            EXPECT_FALSE(name.ends_with(".new") || name.ends_with(".tmp") || name == ".moving")
                << name;
        }
    }

    /// How many files a save of the note writes, each both as a draft and by its rename.
    static int CountWrites(const std::function<void()>& save) {
        int writes = 0;
        // The probe hears of a file twice, first under its draft name ending in ".new" and then
        // under its final name.
        engine::SetWriteProbe([&](const engine::Path&) { ++writes; });
        save();
        engine::SetWriteProbe(nullptr);
        return writes;
    }

    /// How many a save of the stored note writes.
    int WritesOfASecondSave(const std::string& id) {
        // Loading is part of the counted run but adds nothing to the count, since it writes no
        // file.
        return CountWrites([&] {
            CommentStorerJson note(id);
            note.Load();
            Save(note, "旧", kOld);
        });
    }

    static constexpr engine::Pixel kOld{10, 20, 30, 255}, kNew{200, 100, 50, 255};
};

TEST_F(NoteStore, WritesEachPartThenTheShotAndTheRecordsAndReadsThemBack) {
    CommentStorerJson note;
    std::vector<std::string> renamed;
    engine::SetWriteProbe([&](const engine::Path& path) {
        // Leaving out the drafts' names keeps the list and the renames, in the order in which they
        // happen.
        if (!path.string().ends_with(".new")) renamed.push_back(path.filename());
    });
    Save(note, "心肾相交", kOld);
    engine::SetWriteProbe(nullptr);
    // The order is what keeps a note safe to list. ".moving" comes once all drafts are complete,
    // and "abbrieve.json" comes last, so a new note is not listed before its other files are in
    // place.
    EXPECT_THAT(renamed, ElementsAre(".moving", "heart.png", "SHEN.png", "abbrieve.png",
                                     "comment.json", "abbrieve.json"));

    CommentStorerJson opened(note.id());
    opened.Load();
    EXPECT_EQ(opened.GetComment(), "心肾相交");
    EXPECT_EQ(opened.GetMediatorState().links,
              (std::vector<std::int64_t>{LinkKey(2, 3), LinkKey(0x7fffffff, 6)}));
    EXPECT_EQ(opened.GetEnviorment().at(2).camera_state.state[3], "d");
    ASSERT_EQ(opened.GetObjComments().size(), 2u);
    const auto& heart = *opened.GetObjComments()[0];
    EXPECT_EQ(heart.ObjName(), "heart");
    EXPECT_EQ(heart.Strokes(), Part("heart", kOld, 2)->Strokes());
    EXPECT_EQ(heart.subComments(), Part("heart", kOld, 2)->subComments());
    EXPECT_EQ(engine::ReadPicture(heart.PngFile()).At(3, 3), kOld);
    EXPECT_EQ(opened.GetObjComments()[1]->ObjName(), "SHEN");
}

TEST_F(NoteStore, ASecondSaveReplacesEachPartInPlaceAndKeepsThoseNotHandedIn) {
    CommentStorerJson note;
    Save(note, "旧", kOld);
    CommentStorerJson opened(note.id());
    opened.Load();
    // Only "SHEN" and "gan" are handed in. "SHEN" keeps its second place with new paint, "gan" is
    // appended, and "heart" stays as it was stored.
    opened.Add(ICommentStorer::ObjStores{Part("SHEN", kNew, 5), Part("gan", kNew, 7)});
    opened.Add("新", CommentType::Title);
    opened.Save();

    CommentStorerJson again(note.id());
    again.Load();
    std::vector<std::string> names;
    for (const auto& part : again.GetObjComments()) names.push_back(part->ObjName());
    EXPECT_THAT(names, ElementsAre("heart", "SHEN", "gan"));
    EXPECT_EQ(engine::ReadPicture(again.GetObjComments()[0]->PngFile()).At(0, 0), kOld);
    EXPECT_EQ(engine::ReadPicture(again.GetObjComments()[1]->PngFile()).At(0, 0), kNew);
    EXPECT_EQ(again.GetComment(), "新");
}

TEST_F(NoteStore, AFailureAtAnyWriteLeavesTheOldNoteWholeAndARetryWritesOneRecordEach) {
    CommentStorerJson first;
    Save(first, "旧", kOld);
    const int writes = WritesOfASecondSave(first.id());
    // Five files (two parts, the shot and two records) are each written and renamed, which makes
    // ten, and the list is the eleventh. Writes 0 to 4 are the drafts, 5 is the list and 6 to 10
    // are the renames.
    ASSERT_EQ(writes, 11);

    for (int failing = 0; failing < writes; ++failing) {
        SCOPED_TRACE(failing);
        CommentStorerJson note(first.id());
        note.Load();
        int write = 0;
        engine::SetWriteProbe([&](const engine::Path& path) {
            // Throws in place of the one chosen write. Later writes would go through, so cleaning
            // up is not hindered.
            if (write++ == failing) throw engine::FileError(path, "the disk is full");
        });
        EXPECT_THROW(Save(note, "新", kNew), engine::FileError);
        engine::SetWriteProbe(nullptr);
        // Each file is written as a draft, then the list of them, then each moves in. A failure
        // before they move in keeps the old note; one after leaves what finishes the new one.
        const bool moving = failing > writes / 2;
        // 11 / 2 is 5, the write of the list itself. A failure there still counts as before the
        // move, because without a list the drafts mean nothing.
        if (!moving) {
            ExpectSave(first.id(), "旧", kOld);
            ExpectNoDrafts(first.id());
        }
        // Does what the next start would do. It completes the new note if the list was written and
        // otherwise must leave the old one untouched.
        SettleDrafts(TavelinNames::GRAFFITI_PATH_ME());
        moving ? ExpectSave(first.id(), "新", kNew) : ExpectSave(first.id(), "旧", kOld);
        ExpectNoDrafts(first.id());

        // The retry uses the same storer, which must still hold all that was added to it. With the
        // same title and colour given twice, ExpectWhole accepts nothing but the new save.
        Save(note, "新", kNew);
        ExpectWhole(first.id(), "新", "新", kNew, kNew);
        // Puts the old note back, as the next pass expects to start from it.
        Save(note, "旧", kOld);
    }
}

TEST_F(NoteStore, ABatchThatFailsWhileMovingInIsFinishedByTheNextOneInItsFolder) {
    const engine::Path folder = data / "7";
    engine::WriteFileAtomically(folder / "a", "old a");
    engine::WriteFileAtomically(folder / "b", "old b");
    {
        FileBatch batch;
        batch.Add(folder / "a", "new a");
        batch.Add(folder / "b", "new b");
        // The draft of "b" has another file name, so drafts and list are written and only the
        // final rename to "b" fails.
        engine::SetWriteProbe([](const engine::Path& path) {
            if (path.filename() == "b") throw engine::FileError(path, "the disk has gone");
        });
        EXPECT_THROW(batch.Commit(), engine::FileError);
        engine::SetWriteProbe(nullptr);
    }
    // The list and the remaining draft outlive the failed batch, although the batch object is
    // already gone.
    EXPECT_EQ(engine::ReadFile(folder / "b"), "old b");
    FileBatch next;
    next.Add(folder / "c", "c");
    next.Commit();
    // Committing "c" has first finished what the earlier batch left: the two files now read "new
    // a" and "new b", joined here without a space.
    EXPECT_EQ(engine::ReadFile(folder / "a") + engine::ReadFile(folder / "b"), "new anew b");
    EXPECT_THAT(Files(folder), ElementsAre("a", "b", "c"));
}

TEST_F(NoteStore, AFailedNewNoteIsCompleteOrUnlistedAndItsRetryUsesTheSameFolder) {
    // Counted on a note of its own, because a first save might not write as many files as a later
    // one.
    const int writes = CountWrites([&] {
        CommentStorerJson note;
        Save(note, "新", kNew);
    });
    for (int failing = 0; failing < writes; ++failing) {
        SCOPED_TRACE(failing);
        CommentStorerJson note;
        int write = 0;
        engine::SetWriteProbe([&](const engine::Path& path) {
            if (write++ == failing) throw engine::FileError(path, "the disk is full");
        });
        EXPECT_THROW(Save(note, "新", kNew), engine::FileError);
        engine::SetWriteProbe(nullptr);
        CommentStorerJson listed(note.id());
        // Holds even when the very last write fails, since that one is the rename of the summary
        // by which a note is listed.
        EXPECT_THROW(listed.LoadAbbrieve(), engine::FileError);

        // Drafts stay only for what had begun to move in, which the retry finishes first.
        if (failing <= writes / 2 && std::filesystem::exists(note.Path())) {
            ExpectNoDrafts(note.id());
        }
        // The storer keeps its ID across the failure, so the retry writes to the same folder and
        // leaves no half-made note beside it.
        Save(note, "新", kNew);
        ExpectWhole(note.id(), "新", "新", kNew, kNew);
        CommentStorerJson opened(note.id());
        opened.Load();
        // Two and not four: the retry must not record the parts a second time.
        EXPECT_EQ(opened.GetObjComments().size(), 2u);
    }
}

TEST_F(NoteStore, AKillAtAnyWriteLeavesEachFileWhollyOldOrNew) {
    CommentStorerJson first;
    Save(first, "旧", kOld);
    const int writes = WritesOfASecondSave(first.id());
    // Runs one step past the last write, so the final pass is a save that is not killed at all.
    for (int killed_at = 0; killed_at <= writes; ++killed_at) {
        SCOPED_TRACE(killed_at);
        for (const bool existing : {true, false}) {
            std::optional<CommentStorerJson> note;
            // With an ID the storer stands for the stored note; without one it begins a new note
            // in a folder of its own.
            existing ? note.emplace(first.id()) : note.emplace();
            if (existing) note->Load();
            EXPECT_EQ(KilledAtWrite(killed_at, [&] { Save(*note, "新", kNew); }),
                      killed_at < writes);

            if (existing) {
                ExpectWhole(first.id(), "旧", "新", kOld, kNew);
            } else if (CommentStorerJson listed(note->id()); killed_at < writes) {
                // Short of a complete save the summary is not in place, so the new note cannot be
                // listed.
                EXPECT_THROW(listed.LoadAbbrieve(), engine::FileError);
            } else {
                ExpectWhole(note->id(), "新", "新", kNew, kNew);
            }

            // The next start finishes the save, or takes it back, and leaves no drafts.
            // Each file is written as a draft, then the list of them, then each moves in.
            const bool moving = killed_at > (writes - 1) / 2;
            // With 11 writes the limit (11 - 1) / 2 is 5, the write of the list. Killed at 5 or
            // earlier, the save is taken back; from 6 on, the list is there and the save is
            // completed.
            SettleDrafts(TavelinNames::GRAFFITI_PATH_ME());
            if (existing || moving) {
                moving ? ExpectSave(note->id(), "新", kNew) : ExpectSave(note->id(), "旧", kOld);
                ExpectNoDrafts(note->id());
            } else {
                // A new note that never got its list has nothing worth keeping, so its whole
                // folder goes.
                EXPECT_FALSE(std::filesystem::exists(note->Path()));
            }
            // Only the existing note is used again in the next pass and needs its old content
            // back.
            if (existing) Save(*note, "旧", kOld);
        }
    }
}

TEST_F(NoteStore, TheShippedStrokesAreCopiedWholeOrAgainAtTheNextStart) {
    const engine::Path root = TavelinNames::BRUSH_PREDRAW_PATH_ROOT();
    const auto expect_whole = [&] {
        for (const char* name : {"1.json", "1.png", "1_abbr.json", "2.json", "2.png"}) {
            // The first character of a file's name is the ID of the folder it belongs in, so
            // "1_abbr.json" is looked for under "1".
            const std::string id(1, name[0]);
            EXPECT_EQ(engine::ReadFile(TavelinNames::ID2BrushPrefabPath(id) + "/" + name),
                      engine::ReadFile(engine::Folders::Current().package / "predraws" / name))
                << name;
        }
        // One entry in the data folder means that the copying left nothing beside its target.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.Get()), {}), 1);
    };
    // The first copy both counts the writes and shows the normal result that the later passes are
    // measured against.
    const int writes = CountWrites([] { BrushPreDrawStorer::CopyPreDrawInResources(); });
    expect_whole();
    for (int failing = 0; failing < writes; ++failing) {
        SCOPED_TRACE(failing);
        std::filesystem::remove_all(root);
        FailAtWrite(failing);
        BrushPreDrawStorer::CopyPreDrawInResources();
        engine::SetWriteProbe(nullptr);
        // The failed copy does not throw, and it leaves no root behind at all. The second call
        // therefore starts from nothing instead of finding a half-filled folder.
        EXPECT_FALSE(std::filesystem::exists(root));
        BrushPreDrawStorer::CopyPreDrawInResources();
        expect_whole();
    }
}

TEST_F(NoteStore, ALinkedNoteFolderIsLeftAloneAtStart) {
    CommentStorerJson note;
    Save(note, "旧", kOld);
    const engine::Path notes = TavelinNames::GRAFFITI_PATH_ME(), elsewhere = data / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    std::filesystem::rename(note.Path(), elsewhere / note.id());
    // The note's real folder now lies elsewhere, with a link of the same name in its place.
    std::filesystem::create_directory_symlink(elsewhere / note.id(), note.Path());
    // An empty numbered folder could be taken for the remains of a broken save. Behind a link it
    // must be left alone.
    std::filesystem::create_directories(elsewhere / "empty");
    std::filesystem::create_directory_symlink(elsewhere / "empty", notes / "77");
    SettleDrafts(notes);
    EXPECT_TRUE(std::filesystem::is_symlink(notes / "77"));
    ExpectSave(note.id(), "旧", kOld);
}

TEST_F(NoteStore, OnlyFoldersNamedByANumberAreNotes) {
    const std::string root = TavelinNames::GRAFFITI_PATH_ME();
    EXPECT_TRUE(NumberedFolders(root).empty());
    // Only "42" and "-7" are accepted. "007" is not how the number 7 is written, and the twenty
    // nines are beyond 64 bits, whose largest value has 19 digits.
    for (const char* name : {"42", "-7", "007", "abc", "12x", "99999999999999999999"}) {
        std::filesystem::create_directories(root + "/" + name);
    }
    engine::WriteFileAtomically(root + "/5", "a file, not a folder");
    auto ids = NumberedFolders(root);
    std::ranges::sort(ids);
    EXPECT_THAT(ids, ElementsAre(-7, 42));
}

TEST_F(NoteStore, ADamagedSummaryListsTheNoteFromItsRecordAndAMissingOneHidesIt) {
    CommentStorerJson note;
    Save(note, "旧", kOld);
    const std::string summary = note.Path() + "/abbrieve.json";
    // A summary broken off in the middle, an empty one, and one that only opens brackets. In each
    // case the title must come from comment.json instead.
    for (const char* damaged : {"{\"comment\":", "", "[[[["}) {
        engine::WriteFileAtomically(summary, damaged);
        CommentStorerJson listed(note.id());
        ASSERT_NO_THROW(listed.LoadAbbrieve()) << damaged;
        EXPECT_EQ(listed.GetComment(), "旧");
    }
    // The summary is still damaged from the loop, so with the record broken as well there is
    // nothing left to list the note from.
    engine::WriteFileAtomically(note.Path() + "/comment.json", "{");
    EXPECT_THROW(CommentStorerJson(note.id()).LoadAbbrieve(), engine::FileError);
    std::filesystem::remove(summary);
    EXPECT_THROW(CommentStorerJson(note.id()).LoadAbbrieve(), engine::FileError);
}

// A pipe in a file's place would keep a reader waiting for ever.
TEST_F(NoteStore, APipeInPlaceOfAFileIsRefusedAtOnce) {
    CommentStorerJson note;
    Save(note, "旧", kOld);
    for (const char* file : {"/abbrieve.json", "/comment.json"}) {
        std::filesystem::remove(note.Path() + file);
        ASSERT_EQ(::mkfifo((note.Path() + file).c_str(), 0600), 0);
    }
    // The summary and the full record are read by separate calls, and each has to refuse the pipe
    // by itself.
    EXPECT_THROW(CommentStorerJson(note.id()).LoadAbbrieve(), engine::FileError);
    EXPECT_THROW(CommentStorerJson(note.id()).Load(), engine::FileError);
}

TEST_F(NoteStore, NamesFromTheFilesStayInsideTheirRoot) {
    CommentStorerJson note;
    Save(note, "旧", kOld);
    std::string json = engine::ReadFile(note.Path() + "/comment.json");
    const std::string stored = "\"0/" + note.id() + "/heart.png\"";
    // If the stored form of the path ever changes, find() gives npos and replace() throws, so the
    // test cannot pass without having altered anything.
    json.replace(json.find(stored), stored.size(), "\"../../../../etc/passwd\"");
    engine::WriteFileAtomically(note.Path() + "/comment.json", json);

    CommentStorerJson opened(note.id());
    opened.Load();
    // Loading accepts the record; the path is refused only when it is asked for. The other part of
    // the note stays usable.
    EXPECT_THROW(opened.GetObjComments()[0]->PngFile(), engine::FileError);
    EXPECT_NO_THROW(opened.GetObjComments()[1]->PngFile());
}

TEST_F(NoteStore, ImpossibleNumbersAreMendedOnReading) {
    struct Case {
        const char* what;
        std::string text;
        int list_seq, next_id;
    };
    // The record has a stroke with ID 3 and a text with ID 4, so the lowest next ID that is still
    // free is 5.
    const auto note = [](const std::string& seq, const std::string& next) {
        return R"({"mediator_state":{"ID":)" + next +
               R"(,"links":[9223372036854775807]},"obj_comments":[{"obj_name":"heart",)"
               R"("sub_comments":[{"m_comment":"痛","list_seq":)" +
               seq + R"(,"ID":4}],"strokes":[{"ID":3,"Points":[]}]}]})";
    };
    // A next ID of 2 or -3 is raised to 5, while a fair 5 stays. Rows of 2000000000 and -5 become
    // -1, while a fair 2 stays.
    for (const Case& c :
         {Case{"a row far beyond any list", note("2000000000", "5"), -1, 5},
          Case{"a negative row", note("-5", "5"), -1, 5}, Case{"a fair row", note("2", "5"), 2, 5},
          Case{"a next id that elements already have", note("2", "2"), 2, 5},
          Case{"a next id below one", note("2", "-3"), 2, 5}}) {
        SCOPED_TRACE(c.what);
        const SComment record = FromJson<SComment>(c.text);
        EXPECT_EQ(record.obj_comments[0].sub_comments[0].list_seq, c.list_seq);
        EXPECT_EQ(record.mediator_state.ID, c.next_id);
        // INT64_MAX has to come through exactly. A reader that went through a double would round
        // it to 2^63, which no longer fits.
        EXPECT_EQ(record.mediator_state.links[0], INT64_MAX);
    }
    // These two are refused and not mended: 5.5 is no whole number, and 1e400 is beyond the range
    // of a double.
    EXPECT_THROW(FromJson<SComment>(note("2", "5.5")), std::exception);
    EXPECT_THROW(FromJson<SComment>(note("1e400", "5")), std::exception);
}

TEST_F(NoteStore, MutatedFilesAreReadOrRefusedButNeverCrash) {
    CommentStorerJson note;
    Save(note, "旧", kOld);
    const std::string json = engine::ReadFile(note.Path() + "/comment.json");
    const std::string abridged = engine::ReadFile(note.Path() + "/abbrieve.json");
    // The seed is fixed, so each run draws the same random numbers and a failure can be repeated.
    std::mt19937 random(20261229);
    int refused = 0;
    for (int i = 0; i < 1000; ++i) {
        engine::WriteFileAtomically(note.Path() + "/comment.json", Mutated(json, random));
        engine::WriteFileAtomically(note.Path() + "/abbrieve.json", Mutated(abridged, random));
        CommentStorerJson opened(note.id());
        try {
            opened.LoadAbbrieve();
            opened.Load();
            for (const auto& part : opened.GetObjComments()) {
                for (const SSubComment& text : part->subComments()) {
                    // The rule that reading keeps for a text's row: -1 or a row counted from 1,
                    // whatever the file says.
                    EXPECT_TRUE(text.list_seq == -1 || text.list_seq >= 1);
                }
                (void)part->PngFile();
            }
        } catch (const engine::FileError&) {
            // FileError is the only exception that counts as a refusal. Any other leaves the loop
            // and fails the test.
            ++refused;
        }
    }
    // The bounds guard the test itself: enough files must be damaged badly enough to be refused,
    // and at least one must still open.
    EXPECT_GT(refused, 30);
    EXPECT_LT(refused, 1000);
}

}  // namespace
}  // namespace atlas
