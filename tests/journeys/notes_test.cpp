/*
 * Checks the notes that a user paints and writes on the body, from the first tap to the files on
 * disk and back. Most tests start or open a note through the fixture's helpers, act on it, and
 * then compare three things: the live painter with its strokes and texture, the panels on screen,
 * and the note loaded afresh by its own CommentStorerJson. Saving goes on after the call that asks
 * for it, so tests wait before reading the files, and several act in that gap on purpose. Notes 1
 * and 2 are shipped with the app: 1 lies on the kidney and the heart, 2 on the skin.
 */
#include <random>

#include "annotation/decal/decal_factory.h"
#include "annotation/editor/comment_edit.h"
#include "annotation/hub/comment_factory.h"
#include "annotation/main_view/comment_list.h"
#include "annotation/painter/body_painter.h"
#include "annotation/store/brush_predraw.h"
#include "annotation/store/comment_storer.h"
#include "annotation/store/file_batch.h"
#include "annotation/strokes/stroke.h"
#include "body/organs/zangfu_factory.h"
#include "engine/core/text.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/draw_pass.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/renderer.h"
#include "engine/runtime/application.h"
#include "engine/scene/resources.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "input/selection/selector_manager.h"
#include "records/dab.h"
#include "records/paint_surface.h"
#include "shell/services/singleton.h"
#include "shell/services/tavelin_names.h"
#include "shell/ui/input_source.h"
#include "support/journey.h"
#include "support/mutate.h"

namespace atlas {
namespace {

using Painter = BodyDrawOnRenderTexture;

/// On the figure's left thigh, in front, where no meridian is drawn.
constexpr engine::Vec3 kThigh{1.2f, -2, -1}, kThighLower{1.2f, -3.2f, -1};
/// Above the brush panel, which covers the legs once a note is open.
constexpr engine::Vec3 kChest{0.9f, 2.8f, -1}, kChestLower{0.9f, 1.8f, -1};
// A second place to paint, well apart from the chest, so that the paint of two strokes can be told
// apart in the texture.
constexpr engine::Vec3 kBelly{0.7f, 0.6f, -1}, kBellyLower{0.9f, -0.2f, -1};

class NoteJourney : public Journey {
protected:
    // The write probe is set outside the fixture and outlives it. An ASSERT that fails leaves the
    // test before its own reset, so clearing it here keeps a simulated disk error out of the next
    // test.
    ~NoteJourney() override { engine::SetWriteProbe(nullptr); }

    static engine::Vec2 OnScreen(engine::Vec3 world) {
        // Uses the camera as it stands at the moment of the call, so a point must be projected
        // again once the view has moved. The depth is dropped.
        return engine::Vec2(engine::Camera::Main()->WorldToScreen(world));
    }
    engine::Ref<Painter> SkinPainter() {
        // Gives null while the skin has no painter, and the painter may change after a note is
        // reopened, so tests ask again instead of keeping the result.
        return app->Find(TavelinNames::BODY_NAME).GetComponent<Painter>();
    }

    /// Taps the skin and 添加.
    void StartNote() {
        app->Tap(OnScreen(kThigh));
        app->Tap("NoteButton");
        // A failing ASSERT in a helper ends the helper alone; the test goes on and its later
        // checks fail as well.
        ASSERT_EQ(app->TextOf("NoteButton/Caption"), "保存");
    }
    void Paint(engine::Vec3 from, engine::Vec3 to) {
        app->Drag(OnScreen(from), OnScreen(to), 0.5f);
        app->Wait(0.6f);
    }
    /// 保存, then 确定.
    void SaveNote() {
        app->Tap("NoteButton");
        ASSERT_TRUE(app->Shows("ButtonOK"));
        app->Tap("ButtonOK");
        // The writing is not finished when the tap returns, and a test that read the files at once
        // could find them missing.
        app->Wait(1);
    }
    static std::vector<std::string> Notes() {
        std::vector<std::string> ids;
        // The names come from the folders on disk, so a note that is open but not yet saved does
        // not have to be among them.
        for (std::int64_t id : NumberedFolders(TavelinNames::GRAFFITI_PATH_ME())) {
            ids.push_back(std::to_string(id));
        }
        return ids;
    }
    /// The note that is not one of those shipped.
    static std::string NewNote() {
        // Returns the first id that is neither 1 nor 2, so it is meant for tests that have a
        // single new note. With none it gives an empty string, which callers check before they use
        // the id.
        for (const std::string& id : Notes()) {
            if (id != "1" && id != "2") return id;
        }
        return "";
    }
    /// Opens the list afresh, so that it reads the notes again.
    void ShowList() {
        // The button toggles the list, so an open one is closed first and the second tap opens it
        // anew.
        if (app->Shows("CommentListPanel")) app->Tap("NoteListButton");
        app->Tap("NoteListButton");
    }
    static std::string Cell(const std::string& id) {
        return "CommentListPanel/List/Viewport/Content/" + id + "/Button";
    }
    /// A new note with one stroke on the chest, saved; its id.
    std::string PaintANote() {
        StartNote();
        Paint(kChest, kChestLower);
        SaveNote();
        return NewNote();
    }
    /// The painter on the object of that name, shown or not.
    static engine::Ref<Painter> PainterOf(const std::string& name) {
        // Walks the renderers, hidden ones included, and takes the first whose object has the
        // name. The result is null if no object matches or the match has no painter.
        for (const auto& renderer :
             engine::SceneObject::FindAllOfType<engine::MeshRenderer>(engine::Inactive::Include)) {
            if (renderer->Object().Name() == name) return renderer->GetComponent<Painter>();
        }
        return nullptr;
    }
    void OpenNote(const std::string& id) {
        ShowList();
        app->Tap(Cell(id));
        // Gives the opening time to put the strokes and the picture on the painters.
        app->Wait(1);
    }

    /// The paint at the pixel of a dab, straight from the texture.
    static engine::Pixel PaintAt(const engine::Picture& paint, const PointState& dab) {
        // The rows of the picture run the other way from the y of a dab: with a height of 100, a
        // dab at y 0 is read from row 99 and one at y 99 from row 0.
        return paint.At(dab.x, paint.height - 1 - dab.y);
    }
    // Copies the whole texture out, so tests that look at many dabs take one picture and reuse it.
    static engine::Picture PaintOf(Painter& painter) { return painter.DumpRT()->ToPicture(); }
    /// The most paint round a dab: stamps such as rings are clear at their middle.
    static int MostPaintNear(const engine::Picture& paint, const PointState& dab) {
        // Searches a square of 61 by 61 pixels. Coordinates are clamped at the border: a dab at x
        // 10 covers columns 0 to 40, with column 0 read several times, which does not change a
        // maximum.
        constexpr int kReach = 30;
        int most = 0;
        for (int dy = -kReach; dy <= kReach; ++dy) {
            for (int dx = -kReach; dx <= kReach; ++dx) {
                const int x = std::clamp(dab.x + dx, 0, paint.width - 1);
                const int y = std::clamp(paint.height - 1 - dab.y + dy, 0, paint.height - 1);
                most = std::max<int>(most, paint.At(x, y).a);
            }
        }
        return most;
    }
};

TEST_F(NoteJourney, AfterANoteEndsTheNoteButtonWaitsForANewSelection) {
    const engine::Ref<engine::Button> button =
        app->Find("NoteButton").GetComponent<engine::Button>();
    // A note can end by being saved or by being thrown away, and the button must behave the same
    // after both.
    for (const char* answer : {"ButtonOK", "ButtonCancel"}) {
        SCOPED_TRACE(answer);
        StartNote();
        Paint(kChest, kChestLower);
        app->Tap("NoteButton");
        app->Tap(answer);
        app->Wait(1);
        EXPECT_FALSE(button->Interactable());
        // Clicks the button object directly while it is not interactable; no editor may open from
        // that either.
        button->Click();
        app->Wait(1);
        EXPECT_FALSE(engine::SceneObject::Find(TavelinNames::COMMENT_DETAIL_OBJ));
    }
    // The skin was selected before, but only this new tap on it makes the button usable again.
    app->Tap(OnScreen(kThigh));
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(app->TextOf("NoteButton/Caption"), "添加");
}

TEST_F(NoteJourney, PaintLandsUnderThePointerAndOnThatSideOnly) {
    StartNote();
    const engine::Vec2 middle = OnScreen((kChest + kChestLower) / 2.0f);
    // The colour of the bare skin is taken before painting, to be compared with the same pixel
    // afterwards.
    const engine::Pixel skin_shown = app->Shot().At(int(middle.x), int(middle.y));
    Paint(kChest, kChestLower);
    const engine::Ref<Painter> painter = SkinPainter();
    ASSERT_TRUE(painter);
    ASSERT_EQ(painter->GetStrokes().All().size(), 1u);
    const StrokeState stroke = painter->GetStrokes().All()[0]->Dump();
    // Makes sure that the loop over the dabs has something to check.
    ASSERT_GT(stroke.Points.size(), 5u);

    const engine::Picture paint = PaintOf(*painter);
    engine::Collider& skin = *app->Find(TavelinNames::BODY_NAME).GetComponent<engine::Collider>();
    for (const PointState& dab : stroke.Points) {
        // The ray starts 3 behind the dab and runs towards it for 3, so it meets the far side of
        // the body first. The paint coordinates of that hit must be clear.
        EXPECT_GT(PaintAt(paint, dab).a, 200);
        // Straight through the thigh from behind: the back of it has no paint.
        const auto back = skin.Raycast({dab.point + engine::Vec3(0, 0, 3), {0, 0, -1}}, 3);
        ASSERT_TRUE(back);
        const engine::IVec2 pixel = PaintPixel(back->uv2, {paint.width, paint.height});
        // The row is flipped here as in PaintAt, since PaintPixel gives a pixel in the sense of a
        // dab.
        EXPECT_EQ(paint.At(pixel.x, paint.height - 1 - pixel.y).a, 0);
    }
    // The round brush paints white over warm skin.
    const engine::Pixel shown = app->Shot().At(int(middle.x), int(middle.y));
    // Bare skin has clearly more red than blue while white has them nearly equal, so the gap must
    // shrink from above 40 to below 20.
    EXPECT_GT(skin_shown.r - skin_shown.b, 40);
    EXPECT_LT(shown.r - shown.b, 20);
    EXPECT_GT(shown.b, skin_shown.b + 40);
}

TEST_F(NoteJourney, TheOverlayCoversThePaintedTrianglesAloneAndLooksAsOverTheWholeSkin) {
    StartNote();
    engine::MeshRenderer& skin = *SkinPainter()->GetComponent<engine::MeshRenderer>();
    // Looks for the material slot that draws the paint over the skin. If there is none the loop
    // ends at the count of materials, and the next check stops the test.
    int slot = 0;
    while (slot < skin.MaterialCount() &&
           skin.SharedMaterial(slot)->GetShader()->Name() != "paint/overlay") {
        ++slot;
    }
    ASSERT_LT(slot, skin.MaterialCount());
    // A null list and an empty one differ: null lets the slot draw the whole mesh, while an empty
    // list draws nothing.
    ASSERT_TRUE(skin.Triangles(slot));
    EXPECT_TRUE(skin.Triangles(slot)->empty()) << "nothing is painted yet";

    Paint(kChest, kChestLower);
    const auto painted = skin.Triangles(slot);
    ASSERT_TRUE(painted);
    EXPECT_GT(painted->size(), 0u);
    // One short stroke should need less than a tenth of the mesh; a larger share would mean that
    // the limit does not follow the paint.
    EXPECT_LT(painted->size(), skin.GetMesh()->Data().indices.size() / 10);
    const engine::Picture limited = app->Shot();
    // Lifts the limit without touching the paint, so the two shots differ only if the limited list
    // left out a painted triangle or disturbed its look.
    skin.SetTriangles(slot, nullptr);
    const engine::Picture whole = app->Shot();
    // Round the stroke, below its dot and inside the outline, which pulse.
    const engine::Vec2 top = OnScreen(kChest), bottom = OnScreen(kChestLower);
    int differing = 0;
    for (int y = int(bottom.y) - 20; y <= int(top.y) - 15; ++y) {
        for (int x = int(std::min(top.x, bottom.x)) - 8; x <= int(std::max(top.x, bottom.x)) + 8;
             ++x) {
            const engine::Color a = limited.At(x, y).ToColor(), b = whole.At(x, y).ToColor();
            // Adds one for a pixel whose colours lie further apart than a small rounding error.
            differing += glm::length(a - b) > 0.01f;
        }
    }
    EXPECT_EQ(differing, 0);
    // Two shots without paint would agree as well, so the middle of the stroke must really be
    // white.
    const engine::Pixel middle = whole.At(int(top.x + bottom.x) / 2, int(top.y + bottom.y) / 2);
    EXPECT_LT(middle.r - middle.b, 20) << "the white paint shows there";

    app->Tap("ButtonUndo");
    ASSERT_TRUE(skin.Triangles(slot));
    // Undoing the only stroke must bring back the empty list, not the null that was set above.
    EXPECT_TRUE(skin.Triangles(slot)->empty());
}

TEST_F(NoteJourney, AStrokeLiftedOverTheBrushPanelEndsThere) {
    StartNote();
    // Off the chest and down onto the panel, whose controls swallow the drag's end.
    app->Drag(OnScreen(kChest), app->Locate("PanelDrawMaterial1/BrushList"), 0.5f);
    app->Wait(0.3f);
    Paint(kBelly, kBellyLower);
    // Two strokes show that the first was closed although it was lifted over the panel; one left
    // open could have run on into the second.
    ASSERT_EQ(SkinPainter()->GetStrokes().All().size(), 2u);
}

TEST_F(NoteJourney, AReopenedNoteShowsItsPaintAndAnUndoneStrokeLeavesItsPicture) {
    StartNote();
    Paint(kChest, kChestLower);
    Paint(kBelly, kBellyLower);
    const std::vector<std::shared_ptr<Stroke>> strokes = SkinPainter()->GetStrokes().All();
    ASSERT_EQ(strokes.size(), 2u);
    // Dump gives plain values, so the two dabs stay usable after the restart, when the strokes
    // themselves are gone.
    const PointState first = strokes[0]->Dump().Points[1], second = strokes[1]->Dump().Points[1];
    SaveNote();
    const std::string id = NewNote();
    ASSERT_FALSE(id.empty());

    // After a restart the strokes and the paint can only come from the files.
    Restart();
    OpenNote(id);
    ASSERT_TRUE(SkinPainter());
    EXPECT_GT(PaintAt(PaintOf(*SkinPainter()), second).a, 200);
    EXPECT_EQ(SkinPainter()->GetStrokes().All().size(), 2u);
    EXPECT_EQ(app->TextOf("NoteButton/Caption"), "添加");
    // An opened note is first only viewed, with the caption 添加; this tap turns it to editing,
    // which makes the undo possible.
    app->Tap("NoteButton");
    app->Tap("ButtonUndo");
    // Undo takes the last stroke away, and the first must survive although both were loaded as one
    // picture.
    EXPECT_GT(PaintAt(PaintOf(*SkinPainter()), first).a, 200);
    EXPECT_EQ(PaintAt(PaintOf(*SkinPainter()), second).a, 0);

    // The undo alone has changed the note, so the return button asks.
    app->Tap("retBtn");
    ASSERT_TRUE(app->Shows("ButtonOK"));
    app->Tap("ButtonOK");
    app->Wait(1);
    CommentStorerJson saved(id);
    saved.Load();
    ASSERT_EQ(saved.GetObjComments().size(), 1u);
    EXPECT_EQ(saved.GetObjComments()[0]->Strokes().size(), 1u);
    // The picture on disk has to lose the stroke too, not just the list of strokes beside it.
    const engine::Picture png = engine::ReadPicture(saved.GetObjComments()[0]->PngFile());
    EXPECT_GT(PaintAt(png, first).a, 200);
    EXPECT_EQ(PaintAt(png, second).a, 0);
}

TEST_F(NoteJourney, AFailedSaveKeepsTheNoteOpenAndChangedAndARetrySavesItOnce) {
    StartNote();
    Paint(kChest, kChestLower);
    // From here on a write that asks the probe fails as it would on a full disk.
    engine::SetWriteProbe(
        [](const engine::Path& path) { throw engine::FileError(path, "the disk is full"); });
    SaveNote();
    engine::SetWriteProbe(nullptr);
    EXPECT_TRUE(app->Shows(TavelinNames::COMMENT_DETAIL_OBJ));
    EXPECT_EQ(app->TextOf("NoteButton/Caption"), "保存");
    // The failed save may leave no folder at all or one without its JSON file. The lambda runs
    // only when there is a folder, so it always has an id to work with.
    EXPECT_TRUE(NewNote().empty() || [] {
        CommentStorerJson listed(NewNote());
        return !std::filesystem::exists(listed.Path() + CommentStorerJson::ABS_JSON);
    }());

    // Nothing was painted again, so this save can succeed only if the editor kept its content.
    SaveNote();
    EXPECT_FALSE(app->Shows(TavelinNames::COMMENT_DETAIL_OBJ));
    ASSERT_FALSE(NewNote().empty());
    CommentStorerJson saved(NewNote());
    saved.Load();
    // One part, not two: the failed attempt must not have added its copy to the note.
    EXPECT_EQ(saved.GetObjComments().size(), 1u);
}

TEST_F(NoteJourney, ASaveAskedForTwiceSavesOnceAndAnEndAskedMeanwhileWaitsForIt) {
    /// Counts the notes that are saved as new.
    struct Births : engine::Tracked, ICommentMessageListener {
        // The bool adds 1 for a real note and 0 for a null one, so a message without a note is not
        // counted.
        void OnNewBorn(const StorerPtr& note, Sender) override { count += bool(note); }
        int count = 0;
    } births;
    StartNote();
    Paint(kChest, kChestLower);
    Hub().Messager().Addlistener(births);
    const engine::Ref<ICommentEdit> editor = Hub().GetCommentEditor();
    // The three calls follow one another with no frame between them, so the second save and the
    // end both arrive while the first save is still under way.
    editor->Save();
    editor->Save();
    editor->Destroy();
    // The end that was asked for has not happened yet: the editor must stay until its note is
    // written.
    EXPECT_TRUE(app->Shows(TavelinNames::COMMENT_DETAIL_OBJ));
    app->Wait(1);
    EXPECT_EQ(births.count, 1);
    EXPECT_FALSE(app->Shows(TavelinNames::COMMENT_DETAIL_OBJ)) << "the save ends the editor";
    ASSERT_FALSE(NewNote().empty());
    CommentStorerJson saved(NewNote());
    saved.Load();
    EXPECT_EQ(saved.GetObjComments().size(), 1u);
}

/// The list behind 笔记, which hides while a note is edited.
CommentList& NoteList() {
    // The list is searched among inactive objects as well, and at(0) throws if there is none
    // instead of giving an invalid reference.
    return *engine::SceneObject::FindAllOfType<CommentList>(engine::Inactive::Include).at(0);
}

/// What a stored note holds: its title, and each part's object with its count of strokes.
std::vector<std::string> StoredNote(const std::string& id) {
    // Loads from disk with a storer of its own, so what an open editor holds does not show up in
    // the result. A skin note with one stroke gives two entries: the title, then the object's name
    // followed by 1.
    CommentStorerJson note(id);
    note.Load();
    std::vector<std::string> held{note.GetComment()};
    for (const auto& part : note.GetObjComments()) {
        held.push_back(part->ObjName() + " " + std::to_string(part->Strokes().size()));
    }
    return held;
}

TEST_F(NoteJourney, ANoteOpenedFromTheListDuringASaveOpensOnceTheSavedNoteIsWrittenWhole) {
    // Both notes are read before anything is opened, as the standard for the comparisons below.
    const std::vector<std::string> second = StoredNote("2"), first = StoredNote("1");
    // Calls the handler of the list directly, because the list is hidden while a note is edited
    // and cannot be tapped.
    const auto open_first = [] { NoteList().OnSelectComment(Hub().CreateCommentStorer("1")); };
    // The 保存 of a viewed note that is then edited but left unchanged: the editor is clean.
    {
        SCOPED_TRACE("clean");
        OpenNote("2");
        app->Tap("NoteButton");
        Hub().GetCommentEditor()->Save();
        open_first();
        app->Wait(1);
        EXPECT_EQ(StoredNote("2"), second);
        EXPECT_EQ(Hub().GetCommentEditor()->GetTitle(), first[0]);
        // Not drawable means that the first note was opened for viewing and did not inherit the
        // editing state of the second.
        EXPECT_FALSE(Hub().GetCommentEditor()->Drawable());
        EXPECT_EQ(StoredNote("1"), first);
    }
    // A new note: the question that the opening asks, answered 取消 while the save runs.
    Restart();
    {
        SCOPED_TRACE("取消");
        StartNote();
        Paint(kChest, kChestLower);
        Hub().GetCommentEditor()->Save();
        open_first();
        // The question need not appear, as a save is already running. If it does, 取消 must neither
        // stop that save nor keep the other note from opening.
        if (const auto cancel = engine::SceneObject::Find("ButtonCancel")) {
            cancel->GetComponent<engine::Button>()->Click();
        }
        app->Wait(1);
        ASSERT_FALSE(NewNote().empty());
        // The new note must be complete on disk, with its default title and its single stroke on
        // the skin.
        EXPECT_EQ(
            StoredNote(NewNote()),
            (std::vector<std::string>{"无标题...", std::string(TavelinNames::BODY_NAME) + " 1"}));
        EXPECT_EQ(Hub().GetCommentEditor()->GetTitle(), first[0]);
        EXPECT_EQ(StoredNote("1"), first);
    }
    // A save that fails keeps its note open and changed, and the other one is not opened over it.
    Restart();
    {
        SCOPED_TRACE("failed");
        StartNote();
        Paint(kChest, kChestLower);
        engine::SetWriteProbe(
            [](const engine::Path& path) { throw engine::FileError(path, "the disk is full"); });
        Hub().GetCommentEditor()->Save();
        open_first();
        app->Wait(1);
        // The probe stays until after the wait, since the writing happens in later frames and not
        // inside Save.
        engine::SetWriteProbe(nullptr);
        EXPECT_TRUE(Hub().GetCommentEditor()->Drawable());
        EXPECT_EQ(Hub().GetCommentEditor()->GetTitle(), "无标题...");
        ASSERT_TRUE(SkinPainter());
        // The stroke must still be on the painter, or the retry below would have nothing to save.
        EXPECT_EQ(SkinPainter()->GetStrokes().All().size(), 1u);
        // The next save ends the editor as asked: the opening went with the failed save.
        Hub().GetCommentEditor()->Save();
        app->Wait(1);
        EXPECT_FALSE(app->Shows(TavelinNames::COMMENT_DETAIL_OBJ));
    }
}

TEST_F(NoteJourney, ClosingTheAppOverAChangedNoteAsksWhetherToSaveIt) {
    StartNote();
    // A fresh note without strokes or texts has nothing to lose, so closing does not ask.
    app->Tap("CloseScence");
    EXPECT_TRUE(engine::Application::QuitRequested()) << "a note with nothing in it";
    // Both answers must let the app close; they differ in whether a note is left behind. The
    // restart gives each round an app that has not been asked to quit.
    for (const char* answer : {"ButtonCancel", "ButtonOK"}) {
        SCOPED_TRACE(answer);
        Restart();
        StartNote();
        Paint(kChest, kChestLower);
        app->Tap("CloseScence");
        EXPECT_FALSE(engine::Application::QuitRequested());
        app->Tap(answer);
        app->Wait(1);
        EXPECT_TRUE(engine::Application::QuitRequested());
    }
    // Only the note that was saved is there.
    EXPECT_EQ(Notes().size(), 3u);
    CommentStorerJson saved(NewNote());
    saved.Load();
    EXPECT_EQ(saved.GetObjComments().size(), 1u);
}

TEST_F(NoteJourney, ClosingTheAppDuringASaveWaitsForTheNoteToBeWritten) {
    StartNote();
    Paint(kChest, kChestLower);
    Hub().GetCommentEditor()->Save();
    // Asks for the end straight after Save, with no frame between, so the save cannot have
    // finished.
    engine::Application::Close();
    EXPECT_FALSE(engine::Application::QuitRequested()) << "the note is not written yet";
    app->Wait(1);
    EXPECT_TRUE(engine::Application::QuitRequested());
    ASSERT_FALSE(NewNote().empty());
    // Two entries are the title and one part, so the note was written whole before the app let go.
    EXPECT_EQ(StoredNote(NewNote()).size(), 2u);
}

TEST_F(NoteJourney, ANoteDeletedFromTheListDuringItsSaveStaysDeleted) {
    OpenNote("2");
    app->Tap("NoteButton");
    // The undo changes the note, so the save that follows has something to write.
    app->Tap("ButtonUndo");
    Hub().GetCommentEditor()->Save();
    // The deletion comes while the save is under way. The save must not bring the folder back when
    // it completes.
    NoteList().DeleteComment(Hub().CreateCommentStorer("2"));
    app->Wait(1);
    EXPECT_FALSE(std::filesystem::exists(CommentStorerJson("2").Path()));
    EXPECT_FALSE(app->Shows(TavelinNames::COMMENT_DETAIL_OBJ));
    EXPECT_EQ(Notes(), std::vector<std::string>{"1"});

    // Nor does a note opened during another's save open once it has been deleted meanwhile.
    StartNote();
    Paint(kChest, kChestLower);
    Hub().GetCommentEditor()->Save();
    // The opening of note 1 has to wait for the running save, and its note is deleted before its
    // turn comes.
    NoteList().OnSelectComment(Hub().CreateCommentStorer("1"));
    NoteList().DeleteComment(Hub().CreateCommentStorer("1"));
    app->Wait(1);
    EXPECT_FALSE(app->Shows(TavelinNames::COMMENT_DETAIL_OBJ));
    // Notes 1 and 2 are both gone now, so the single folder left is the new note, and index 0 is
    // its id.
    ASSERT_EQ(Notes().size(), 1u);
    EXPECT_EQ(StoredNote(Notes()[0]).size(), 2u);
}

TEST_F(NoteJourney, ANoteOnTheHeartAndTheKidneyBringsBothBackWithTheSkinHidden) {
    // The skin is hidden first so that the organs beneath it are what the note is seen on.
    app->Tap("SkinToggle");
    OpenNote("1");
    for (const char* organ : {"XIN", "SHEN"}) {
        SCOPED_TRACE(organ);
        // This search leaves out inactive objects, so finding the organ also shows that it is
        // visible.
        const engine::Ref<engine::SceneObject> shown = engine::SceneObject::Find(organ);
        ASSERT_TRUE(shown);
        const engine::Ref<Painter> painter = shown->GetComponent<Painter>();
        ASSERT_TRUE(painter);
        EXPECT_FALSE(painter->GetStrokes().All().empty());
        const StrokeState stroke = painter->GetStrokes().All()[0]->Dump();
        // The dab must have paint in the organ's own texture; a stroke that was merely listed
        // would leave it clear.
        EXPECT_GT(PaintAt(PaintOf(*painter), stroke.Points[0]).a, 0);
    }
}

TEST_F(NoteJourney, DeletingANoteAsksNothingAndTakesItsFolderAndItsCell) {
    const std::string id = PaintANote();
    ASSERT_FALSE(id.empty());
    ShowList();
    ASSERT_TRUE(app->Shows(Cell(id)));
    app->Tap(Cell(id) + "/del");
    // ButtonOK belongs to the question, so its absence shows that the note was deleted without
    // one.
    EXPECT_FALSE(app->Shows("ButtonOK"));
    EXPECT_FALSE(std::filesystem::exists(CommentStorerJson(id).Path()));
    EXPECT_FALSE(app->Shows(Cell(id)));
    EXPECT_TRUE(app->Shows(Cell("1")));
    // After the restart the list is built from the folders again, which shows that the deletion
    // did not concern the cell alone.
    Restart();
    ShowList();
    EXPECT_FALSE(app->Shows(Cell(id)));
}

/// The texts of a stored note's first part, in order.
std::vector<std::string> StoredTexts(const std::string& id) {
    CommentStorerJson note(id);
    note.Load();
    std::vector<std::string> texts;
    // Reads the first part without checking that there is one, so it suits notes that have at
    // least one part.
    for (const SSubComment& text : note.GetObjComments()[0]->subComments()) {
        texts.push_back(text.m_comment);
    }
    return texts;
}

std::string TextRow(int row) {
    // Rows count from 1 while the stored texts count from 0: row 1 shows the text at index 0.
    return "comment_detail/PanelList/CommentDetailTextList/Viewport/Content/Text" +
           std::to_string(row);
}

TEST_F(NoteJourney, AnEditedTextMarksTheNoteChangedAndADiscardedEditDoesNotComeBack) {
    const std::vector<std::string> stored = StoredTexts("2");
    ASSERT_EQ(stored.size(), 3u);
    OpenNote("2");
    app->Tap("NoteButton");
    app->Tap(TextRow(1) + "/Button");
    app->Tap(TextRow(1) + "/CommentTextOperator/edit");
    // Empties the input first, so that the typed words replace the old text and are not added to
    // it.
    Singleton<IIputSource>::Instance()->SetText("");
    app->Type("改过的字");
    app->Tap("ok");
    app->Frames(2);
    EXPECT_EQ(app->TextOf(TextRow(1) + "/Button/Text"), "改过的字");
    app->Tap("retBtn");
    // The question appears because the edited text alone has marked the note as changed; no stroke
    // was touched.
    ASSERT_TRUE(app->Shows("ButtonCancel"));
    app->Tap("ButtonCancel");
    app->Wait(1);
    // Discarding must leave the files as they were.
    EXPECT_EQ(StoredTexts("2"), stored);

    OpenNote("2");
    // The note is opened again without a restart, so an edit left over in memory would show here.
    EXPECT_EQ(app->TextOf(TextRow(1) + "/Button/Text"), stored[0]);
    std::vector<std::string> shown;
    // The painter holds the texts as well, and they are compared apart from the row on screen.
    const auto opened = SkinPainter()->GetComment();
    for (const SSubComment& text : opened->subComments()) {
        shown.push_back(text.m_comment);
    }
    EXPECT_EQ(shown, stored);
}

// The brush panel's stroke buttons: delete for a chosen stroke, a text only for one without.
TEST_F(NoteJourney, TheStrokeButtonsFollowTheChosenStrokeAndWhetherItHasAText) {
    StartNote();
    Paint(kChest, kChestLower);
    const auto del = app->Find("StrokeOperator/del").GetComponent<engine::Button>();
    const auto edit = app->Find("StrokeOperator/edit").GetComponent<engine::Button>();
    // Gives the state of both buttons as a pair, delete first and edit second, read anew at each
    // call.
    const auto buttons = [&] { return std::pair{del->Interactable(), edit->Interactable()}; };
    EXPECT_EQ(buttons(), std::pair(false, false));
    app->Tap("PanelStrokes/StrokeButton");
    // The stroke has no text yet, so it can be deleted and can also be given a text.
    EXPECT_EQ(buttons(), std::pair(true, true));
    app->Tap("StrokeOperator/edit");
    Singleton<IIputSource>::Instance()->SetText("");
    app->Type("按之酸胀");
    app->Tap("ok");
    app->Frames(2);
    EXPECT_EQ(app->TextOf(TextRow(1) + "/Button/Text"), "按之酸胀");
    // The stroke stays chosen, but now that it has a text the edit button is off and only delete
    // is left.
    EXPECT_EQ(buttons(), std::pair(true, false));
    app->Tap("StrokeOperator/del");
    app->Frames(2);
    // With the stroke gone nothing is chosen, and both buttons must go off again.
    EXPECT_EQ(buttons(), std::pair(false, false));
    EXPECT_TRUE(SkinPainter()->GetStrokes().All().empty());
    EXPECT_FALSE(app->Shows("StrokeOperator/connect"));
}

// Connecting a text to another stroke moves its one link there, and the saved note keeps it.
TEST_F(NoteJourney, ATextConnectedToAnotherStrokeMovesItsLinkThereAndTheNoteKeepsIt) {
    // Returns the first stroke that passes the test, or null if none does. It asks the painter
    // each time, so it also works after the note has been opened again.
    const auto stroke_with = [&](auto test) -> std::shared_ptr<Stroke> {
        for (const auto& stroke : SkinPainter()->GetStrokes().All()) {
            if (test(*stroke)) return stroke;
        }
        return nullptr;
    };
    const auto links = [](const Stroke& stroke) {
        // The links live in the linker and not in the stroke, so the count is asked there.
        return Hub().GetElementMediator().GetLinker().GetPeers(stroke).size();
    };
    OpenNote("2");
    app->Tap("NoteButton");
    // Tapping the row also chooses the stroke that its text is linked to, which is how that stroke
    // is found below.
    app->Tap(TextRow(1) + "/Button");
    const std::shared_ptr<Stroke> before =
        stroke_with([](const Stroke& stroke) { return bool(stroke.GetUIStub()->GetOperator()); });
    ASSERT_TRUE(before);
    // Reopening makes new stroke objects, so the ids are what the two strokes are recognised by
    // afterwards.
    const int before_id = before->ID();
    const std::shared_ptr<Stroke> other =
        stroke_with([&](const Stroke& stroke) { return &stroke != &*before; });
    const int other_id = other->ID();
    // The other stroke already has a link of its own. It must still have exactly one after the
    // connection, so the new link takes the place of the old one.
    ASSERT_EQ(links(*other), 1u);
    app->Tap(TextRow(1) + "/CommentTextOperator/connect");
    // Connecting takes two taps: one on the row's connect button, then one on the dot of the
    // stroke that is to receive the link.
    app->Tap(other->GetUIStub()->Point());
    app->Frames(2);
    EXPECT_EQ(links(*before), 0u);
    EXPECT_EQ(links(*other), 1u);
    app->Tap("retBtn");
    ASSERT_TRUE(app->Shows("ButtonOK"));
    app->Tap("ButtonOK");
    app->Wait(1);

    OpenNote("2");
    // The same counts are checked on the loaded note, so the moved link must have been written
    // with it.
    EXPECT_EQ(links(*stroke_with([&](const Stroke& s) { return s.ID() == before_id; })), 0u);
    EXPECT_EQ(links(*stroke_with([&](const Stroke& s) { return s.ID() == other_id; })), 1u);
    // The row must now choose the stroke that it was connected to.
    app->Tap(TextRow(1) + "/Button");
    EXPECT_TRUE(stroke_with([&](const Stroke& s) { return s.ID() == other_id; })
                    ->GetUIStub()
                    ->GetOperator());
}

TEST_F(NoteJourney, ALinksLineHidesWhileItsDotIsBehindTheCamera) {
    OpenNote("2");
    const auto lines = [] {
        int shown = 0;
        for (const auto& rect : engine::SceneObject::FindAllOfType<engine::UiRect>()) {
            if (rect->Object().Name() == "Line" && rect->Object().Active()) ++shown;
        }
        return shown;
    };
    const int linked = lines();
    // With no line to begin with, the later count of 0 would prove nothing.
    ASSERT_GT(linked, 0);
    engine::SceneObject& eye = engine::Camera::Main()->Object();
    const engine::Vec3 position = eye.Position();
    const engine::Quat rotation = eye.Rotation();
    // Past the figure, looking on: every dot is behind.
    eye.SetPosition(position + eye.Forward() * 30.0f);
    // Gives the lines a chance to follow the moved camera before they are counted.
    app->Frames(2);
    EXPECT_EQ(lines(), 0);
    eye.SetPosition(position);
    eye.SetRotation(rotation);
    app->Frames(2);
    // The count returns with the view, so the lines were hidden and not destroyed.
    EXPECT_EQ(lines(), linked);
}

// A text's stroke stored from its row is listed for its own object, and placed again on a tap.
TEST_F(NoteJourney, AStoredStrokeIsListedForItsObjectAndPlacedAgainInAnotherNote) {
    const auto stored_strokes = [] {
        return NumberedFolders(TavelinNames::BRUSH_PREDRAW_PATH_ME());
    };
    // Remembers the strokes that are there from the start, so that a new one can be told from
    // them.
    const std::vector<std::int64_t> shipped = stored_strokes();
    OpenNote("2");
    app->Tap("NoteButton");
    // Two kinds of error are tried, a file error and a plain runtime error, as both must end in
    // the same message and leave nothing behind.
    const std::vector<std::function<void(const engine::Path&)>> failures{
        [](const engine::Path& path) { throw engine::FileError(path, "the disk is full"); },
        // As an empty capture fails.
        [](const engine::Path&) { throw std::runtime_error("0x0 is no size for a picture"); }};
    for (const auto& fails : failures) {
        // The count is taken before the attempt, so that only a failure that escapes from this
        // round's callbacks shows up as a difference.
        const int failed = engine::CallbackFailures();
        // Taking the stroke's picture ends its replay, and with it the row's choice.
        app->Tap(TextRow(1) + "/Button");
        engine::SetWriteProbe(fails);
        app->Tap(TextRow(1) + "/CommentTextOperator/prefab");
        app->Wait(0.5f);
        engine::SetWriteProbe(nullptr);
        // A stroke that could not be stored must not leave a folder, or it would later be offered
        // as a damaged one.
        EXPECT_EQ(stored_strokes(), shipped);
        EXPECT_EQ(engine::CallbackFailures(), failed) << "the failure is the editor's to tell";
        // The message may be in any text on screen, so they are all searched for it.
        EXPECT_TRUE(std::ranges::any_of(
            engine::SceneObject::FindAllOfType<engine::Text>(),
            [](const auto& text) { return text->GetText() == "预制笔画保存失败"; }));
    }
    app->Tap(TextRow(1) + "/Button");
    app->Tap(TextRow(1) + "/CommentTextOperator/prefab");
    app->Wait(0.5f);
    std::vector<std::int64_t> made = stored_strokes();
    // Takes the shipped ids out of the list, which leaves those made here: exactly one, since the
    // failed attempts count for nothing.
    std::erase_if(made,
                  [&](std::int64_t id) { return std::ranges::find(shipped, id) != shipped.end(); });
    ASSERT_EQ(made.size(), 1u);
    const std::int64_t id = made[0];
    const auto storer = BrushPreDrawStorer::Load(id);
    ASSERT_TRUE(storer);
    // The stored stroke takes along the text of the row it was stored from, which is row 1 and so
    // the text at index 0.
    EXPECT_EQ(storer->Comment(), StoredTexts("2")[0]);
    EXPECT_EQ(storer->GetObjName(), TavelinNames::BODY_NAME);
    EXPECT_FALSE(storer->GetPreDraw()->stroke.Points.empty());
    EXPECT_TRUE(storer->GetFacePic());
    app->Tap("retBtn");
    // The question is answered only if it comes, so the test does not depend on whether storing a
    // stroke counts as a change to the note.
    if (app->Shows("ButtonCancel")) app->Tap("ButtonCancel");
    app->Wait(1);
    Restart();

    StartNote();
    app->Tap("ButtonPredraw");
    const std::string cell = "BrushList/Viewport/Content/" + std::to_string(id) + "/Button";
    ASSERT_TRUE(app->Shows(cell));
    // The first of the tab chose itself, so the new one is not chosen yet: each tap places it.
    app->Tap(cell);
    app->Tap(cell);
    app->Wait(0.5f);
    const auto strokes = SkinPainter()->GetStrokes().All();
    // Two taps must give two strokes. A tap that merely chose the cell would have left one.
    ASSERT_EQ(strokes.size(), 2u);
    for (const auto& stroke : strokes) {
        // The placed strokes must have as many dabs as the stored one, so none is cut short.
        EXPECT_EQ(stroke->Dump().Points.size(), storer->GetPreDraw()->stroke.Points.size());
    }
    SaveNote();
    CommentStorerJson saved(NewNote());
    saved.Load();
    ASSERT_EQ(saved.GetObjComments().size(), 1u);
    EXPECT_EQ(saved.GetObjComments()[0]->Strokes().size(), 2u);
}

// Note 1 is on the heart and the kidney; the shipped stored strokes are on the skin.
TEST_F(NoteJourney, TheStoredStrokesOfOtherObjectsAreNotOffered) {
    app->Tap("SkinToggle");
    OpenNote("1");
    app->Tap("NoteButton");
    // Which of the two organs is edited first does not matter; what counts is that it is not the
    // skin.
    const auto target = Hub().GetCommentEditor()->CurrentEditTarget();
    ASSERT_TRUE(target);
    EXPECT_NE(target->Name(), TavelinNames::BODY_NAME);
    app->Tap("ButtonPredraw");
    // The tab must say that it is empty, and the two shipped skin strokes must have no cells.
    EXPECT_TRUE(app->Shows("BrushList/Empty"));
    EXPECT_FALSE(app->Shows("BrushList/Viewport/Content/1"));
    EXPECT_FALSE(app->Shows("BrushList/Viewport/Content/2"));
}

// The shipped stored strokes 1 and 2 are both on the skin.
TEST_F(NoteJourney, ADamagedStoredStrokeIsLeftOutOrDoesNothing) {
    const auto file = [](const char* name) {
        return engine::Path(TavelinNames::ID2BrushPrefabPath("1")) / name;
    };
    const std::string cell = "BrushList/Viewport/Content/1/Button";
    for (const char* damaged : {"1.json", "1_abbr.json"}) {
        SCOPED_TRACE(damaged);
        ASSERT_TRUE(std::filesystem::exists(file(damaged)));
        const std::string whole = engine::ReadFile(file(damaged));
        // Cutting the file in half leaves text that is no longer complete JSON, as after a write
        // that broke off.
        engine::WriteFileAtomically(file(damaged), whole.substr(0, whole.size() / 2));
        StartNote();
        app->Tap("ButtonPredraw");
        // The tab's first stroke chooses itself, without being placed.
        EXPECT_EQ(app->Shows(cell), damaged != std::string("1_abbr.json"));
        if (app->Shows(cell)) app->Tap(cell);
        app->Tap("BrushList/Viewport/Content/2/Button");
        // In both rounds the one stroke comes from cell 2, which shows that the damaged neighbour
        // neither adds a stroke nor blocks the others.
        EXPECT_EQ(SkinPainter()->GetStrokes().All().size(), 1u);
        app->Tap("retBtn");
        if (app->Shows("ButtonCancel")) app->Tap("ButtonCancel");
        app->Wait(1);
        // Puts the whole file back before the restart, so that each round has one damaged file and
        // not two.
        engine::WriteFileAtomically(file(damaged), whole);
        Restart();
    }
}

TEST_F(NoteJourney, DeletingAStrokeOrATextMarksTheNoteChangedAndLeavesThePicture) {
    CommentStorerJson shipped("2");
    shipped.Load();
    // Keeps the shipped strokes by value as the standard for what is left after the deletion.
    const std::vector<StrokeState> strokes = shipped.GetObjComments()[0]->Strokes();
    OpenNote("2");
    app->Tap("NoteButton");
    app->Tap(TextRow(2) + "/Button");
    app->Tap(TextRow(2) + "/CommentTextOperator/del");
    app->Tap("retBtn");
    ASSERT_TRUE(app->Shows("ButtonOK"));
    app->Tap("ButtonOK");
    app->Wait(1);
    // One of three texts is gone. The text must be deleted and saved even though no stroke was
    // drawn or undone.
    EXPECT_EQ(StoredTexts("2").size(), 2u);

    OpenNote("2");
    app->Tap("NoteButton");
    app->Tap(TextRow(1) + "/Button");
    // The tap on the row has chosen the linked stroke, so this deletes a stroke from the middle of
    // the note and not simply the last one drawn, as an undo would.
    app->Tap("StrokeOperator/del");
    app->Tap("retBtn");
    ASSERT_TRUE(app->Shows("ButtonOK"));
    app->Tap("ButtonOK");
    app->Wait(1);
    CommentStorerJson saved("2");
    saved.Load();
    const auto& left = saved.GetObjComments()[0]->Strokes();
    ASSERT_EQ(left.size(), strokes.size() - 1);
    // Finds the deleted stroke as the one whose ID is missing from the saved list.
    const auto gone = std::ranges::find_if(strokes, [&](const StrokeState& stroke) {
        return std::ranges::find(left, stroke.ID, &StrokeState::ID) == left.end();
    });
    ASSERT_NE(gone, strokes.end());
    const engine::Picture png = engine::ReadPicture(saved.GetObjComments()[0]->PngFile());
    // Looks at the middle dab of the deleted stroke: with 9 dabs that is index 4. The others are
    // checked with a wide reach, as a stamp may be clear at its centre.
    EXPECT_EQ(PaintAt(png, gone->Points[gone->Points.size() / 2]).a, 0);
    for (const StrokeState& stroke : left) EXPECT_GT(MostPaintNear(png, stroke.Points[0]), 100);
}

// The line of the shipped skin note replays when its text is tapped.
TEST_F(NoteJourney, SavingOrUndoingDuringAReplayKeepsThePictureWhole) {
    CommentStorerJson shipped("2");
    shipped.Load();
    // The last dab is the one a replay reaches at the end, so it is the first to be missing from a
    // picture taken halfway.
    const PointState line_end = shipped.GetObjComments()[0]->Strokes()[0].Points.back();
    for (const bool undo : {false, true}) {
        SCOPED_TRACE(undo ? "undo" : "save");
        OpenNote("2");
        app->Tap("NoteButton");
        app->Tap(TextRow(1) + "/Button");
        // Makes sure that the replay is still running, since otherwise neither round would test
        // anything.
        ASSERT_TRUE(SkinPainter()->Busy());
        if (undo) {
            app->Tap("ButtonUndo");
            // The undo must finish the broken-off line and not leave it as far as the replay had
            // come.
            EXPECT_GT(MostPaintNear(PaintOf(*SkinPainter()), line_end), 100);
            app->Tap("retBtn");
            // The undo is thrown away, so the shipped note stays as it is on disk.
            app->Tap("ButtonCancel");
        } else {
            SaveNote();
            CommentStorerJson saved("2");
            saved.Load();
            // Reads the saved file, as a painter that completes its line later would hide a
            // half-drawn picture.
            EXPECT_GT(
                MostPaintNear(engine::ReadPicture(saved.GetObjComments()[0]->PngFile()), line_end),
                100);
        }
        app->Wait(1);
    }
}

TEST_F(NoteJourney, APartWhosePictureIsMissingStaysClearAndIsSavedClear) {
    CommentStorerJson shipped("2");
    shipped.Load();
    std::filesystem::remove(shipped.GetObjComments()[0]->PngFile());
    OpenNote("2");
    // The strokes come from the note's JSON and must load although the picture is gone.
    EXPECT_EQ(SkinPainter()->GetStrokes().All().size(), 3u);
    app->Tap("NoteButton");
    SaveNote();
    // The save must have written the picture again under the same path, from which it was removed
    // above.
    const engine::Picture saved = engine::ReadPicture(shipped.GetObjComments()[0]->PngFile());
    EXPECT_EQ(saved.width, kPaintSide);
    // A clear picture, not a replay of the three strokes, is what the part was showing and what
    // has to be saved.
    EXPECT_TRUE(std::ranges::all_of(saved.pixels, [](engine::Pixel p) { return p.a == 0; }));
}

TEST_F(NoteJourney, AStrokesTextLeftUntypedDoesNotSwallowTheNextSearch) {
    StartNote();
    Paint(kChest, kChestLower);
    ASSERT_TRUE(app->Shows("AskTextInput"));
    // Opens the text input for the stroke and leaves it without typing, so that the input is still
    // expected when the note is thrown away.
    app->Tap("AskTextInput");
    app->Tap("retBtn");
    app->Tap("ButtonCancel");
    app->Wait(1);
    ASSERT_FALSE(app->Shows(TavelinNames::COMMENT_DETAIL_OBJ));

    Singleton<IIputSource>::Instance()->SetText("");
    app->Tap("SearchField");
    // The line break confirms the search. If the discarded note still claimed the input, the words
    // would go there and no point would be selected.
    app->Type("少海\n");
    app->Frames(2);
    const auto selected = Singleton<ISelectorManger>::Instance()->GetSelectedObj();
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->Name(), "jingxue_xin_shaohai");
}

TEST_F(NoteJourney, ANoteOnTheSkinOpensWithTheSkinHidden) {
    app->Tap("SkinToggle");
    OpenNote("2");
    // The skin is inactive, so the painter has to be looked up among hidden objects too.
    const engine::Ref<Painter> painter = PainterOf(TavelinNames::BODY_NAME);
    ASSERT_TRUE(painter);
    EXPECT_FALSE(painter->Object().Active());
    ASSERT_EQ(painter->GetStrokes().All().size(), 3u);
    const StrokeState stroke = painter->GetStrokes().All()[0]->Dump();
    EXPECT_GT(PaintAt(PaintOf(*painter), stroke.Points[0]).a, 0);
    app->Tap("SkinToggle");
    // Showing the skin must bring out the same painter with its paint, not a newly made one.
    EXPECT_EQ(SkinPainter(), painter);
}

TEST_F(NoteJourney, TheHeartGetsItsMaterialsBackAndARemovedOrganKeepsItsPartOfTheNote) {
    app->Tap("SkinToggle");
    OpenNote("1");
    const engine::Ref<engine::MeshRenderer> heart =
        app->Find("XIN").GetComponent<engine::MeshRenderer>();
    // While the note is open the last slot holds the material of the paint, which is remembered to
    // check that it goes away again.
    const auto painted = heart->SharedMaterial(heart->MaterialCount() - 1);
    app->Tap("retBtn");
    ASSERT_FALSE(app->Shows(TavelinNames::COMMENT_DETAIL_OBJ));
    EXPECT_EQ(heart->MaterialCount(), 2);
    for (int slot = 0; slot < heart->MaterialCount(); ++slot) {
        EXPECT_NE(heart->SharedMaterial(slot), painted);
    }

    CommentStorerJson shipped("1");
    shipped.Load();
    // The heart is the second part of this note, at index 1, as the name check on the saved note
    // confirms.
    const std::vector<StrokeState> strokes = shipped.GetObjComments()[1]->Strokes();
    OpenNote("1");
    app->Tap("NoteButton");
    ASSERT_EQ(app->TextOf("NoteButton/Caption"), "保存");
    // Removes the organ while its part is being edited. The save then has no painter to ask for
    // these strokes and must keep what was loaded.
    engine::Destroy(app->Find("XIN"));
    app->Frames(2);
    SaveNote();
    EXPECT_FALSE(app->Shows(TavelinNames::COMMENT_DETAIL_OBJ));
    CommentStorerJson saved("1");
    saved.Load();
    ASSERT_EQ(saved.GetObjComments().size(), 2u);
    EXPECT_EQ(saved.GetObjComments()[1]->ObjName(), "XIN");
    // Strokes are compared by value, so a part that was kept but emptied or altered would fail.
    EXPECT_EQ(saved.GetObjComments()[1]->Strokes(), strokes);
    EXPECT_EQ(saved.GetObjComments()[1]->subComments().size(), 1u);
}

// The tool that makes them bakes without GL, so a few pixels may round the other way.
TEST_F(NoteJourney, EachShippedPictureIsTheReplayOfItsStrokes) {
    app->Tap("SkinToggle");
    for (const char* id : {"1", "2"}) {
        CommentStorerJson note(id);
        note.Load();
        OpenNote(id);
        for (const auto& part : note.GetObjComments()) {
            SCOPED_TRACE(part->ObjName());
            const engine::Ref<Painter> painter = PainterOf(part->ObjName());
            ASSERT_TRUE(painter);
            // The painter is put into editing before it is given the strokes to draw again.
            painter->SwitchToEdit();
            // The replay gets a name and strokes but no picture, so whatever appears in the
            // texture comes from the strokes alone.
            auto replay = std::make_shared<CDrawerObjComment>();
            replay->m_obj_name = part->ObjName();
            replay->m_strokes = part->Strokes();
            painter->SetComment(replay);
            for (const auto& stroke : painter->GetStrokes().All()) stroke->DrawPoints();
            const engine::Picture replayed = PaintOf(*painter);
            // The painter's texture holds colours already multiplied by their alpha, so the file's
            // picture is brought to the same form before they are compared.
            const engine::Picture shipped = Premultiplied(engine::ReadPicture(part->PngFile()));
            ASSERT_EQ(replayed.width, shipped.width);
            int painted = 0, differing = 0;
            for (std::size_t i = 0; i < shipped.pixels.size(); ++i) {
                const engine::Pixel a = replayed.pixels[i], b = shipped.pixels[i];
                // A pixel counts as painted if either picture has paint there, so paint that is
                // missing on one side is not overlooked.
                painted += a.a > 0 || b.a > 0;
                const int most = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g),
                                           std::abs(a.b - b.b), std::abs(a.a - b.a)});
                // A pixel differs if its worst channel is off by more than 8, which lets small
                // rounding pass.
                differing += most > 8;
            }
            EXPECT_GT(painted, 500);
            // One painted pixel in a thousand may differ. The division drops the rest: 12345
            // painted pixels allow 12, and fewer than 1000 allow none.
            EXPECT_LE(differing, painted / 1000) << painted;
        }
        app->Tap("retBtn");
    }
}

TEST_F(NoteJourney, ABakeOfTheTrianglesInTheBoxGivesTheSamePixelsAsTheWholeMesh) {
    StartNote();
    engine::SceneObject& skin = app->Find(TavelinNames::BODY_NAME);
    const auto source = skin.GetComponent<engine::MeshRenderer>()->GetMesh()->SharedData();
    // The paint is laid out by the second set of texture coordinates, so the reference mesh is
    // built from that set as well.
    const PaintSurface surface(*source, UvSet::Second);
    const engine::Mesh whole_mesh(surface.Data());
    const std::vector<std::uint32_t>& all = surface.Data()->indices;

    IDcalFactory& decals = *Singleton<IDcalFactory>::Instance();
    const engine::Ref<IDecalProjector> projector = decals.GetDecalProjector();
    const auto material = decals.GetUV4BakeMaterial();
    projector->SetMaterial(material);
    const auto brush = engine::Resources::Require<engine::Texture>("comment/texture/brush2/圆圈");
    // Two targets of the same size and settings, without antialiasing, so that any difference
    // comes from the triangles drawn.
    const auto patched =
        engine::RenderTexture::Temporary(kPaintSide, kPaintSide, {.antialiased = false});
    const auto whole =
        engine::RenderTexture::Temporary(kPaintSide, kPaintSide, {.antialiased = false});
    const engine::Ref<engine::Camera> bake = decals.GetResultBakeCamera();

    engine::Collider& collider = *skin.GetComponent<engine::Collider>();
    int painted = 0, dabs = 0;
    // Broad and narrow parts, from the thigh to the head.
    for (const engine::Vec3 at :
         {kThigh, engine::Vec3(0.75f, -2.5f, -1), engine::Vec3(-0.9f, 3.0f, -1), kBelly,
          engine::Vec3(0.0f, 1.0f, -1), engine::Vec3(-4.0f, 3.85f, -1),
          engine::Vec3(0.3f, 6.5f, -1)}) {
        SCOPED_TRACE(at.x);
        // The ray starts 4 in front of the point and is 8 long: for a z of -1 it runs from -5 to 3
        // and so meets the front of the body.
        const auto hit = collider.Raycast({at - engine::Vec3(0, 0, 4), {0, 0, 1}}, 8);
        // A point that misses the body is passed over. At least five of the seven must hit, which
        // is checked at the end.
        if (!hit) continue;
        ++dabs;
        // Both targets are emptied for each dab, so that a difference cannot be hidden under
        // earlier paint.
        patched->Clear();
        whole->Clear();
        projector->SetResultRT(patched);
        projector->Set(brush, 1.5f, engine::colors::kWhite);
        projector->ProjectTransform(hit->point, hit->normal, 0.7f);
        projector->ProjectAt(skin);
        // Draws every triangle with the material just as the projector left it, so this has to
        // come after ProjectAt with the same brush and placement.
        engine::DrawPass(*whole, bake->ViewMatrix(), bake->ProjectionMatrix())
            .DrawTriangles(whole_mesh, all, *material, skin.LocalToWorld());
        const engine::Picture a = patched->ToPicture(), b = whole->ToPicture();
        // The match has to be exact: leaving out triangles outside the box may not change a single
        // pixel.
        EXPECT_TRUE(a == b);
        // Counts painted pixels over all dabs, as two empty pictures would be equal too.
        for (const engine::Pixel& pixel : a.pixels) painted += pixel.a > 0;
    }
    EXPECT_GE(dabs, 5);
    EXPECT_GT(painted, 1000);
    projector->Destroy();
}

// Each file of a saved note in turn, damaged from a fixed seed, while the app lists and opens it.
TEST_F(NoteJourney, DamagedNoteFilesAreListedOrSkippedAndNeverCrashTheApp) {
    const std::string id = PaintANote();
    ASSERT_FALSE(id.empty());
    const std::string folder = CommentStorerJson(id).Path();
    std::vector<std::pair<std::string, std::string>> files;
    // The whole contents are read before any damage is done, since they are what each file is
    // restored from.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files.emplace_back(entry.path(), engine::ReadFile(entry.path()));
    }
    // A fixed seed gives the same sequence of damage in each run, so a failure can be repeated.
    // The generator runs on through the twelve rounds, which brings new damage each time.
    std::mt19937 random(9);
    for (int round = 0; round < 12; ++round) {
        for (const auto& [path, bytes] : files) {
            SCOPED_TRACE(path);
            const std::string damaged = Mutated(bytes, random);
            engine::WriteFileAtomically(path, damaged);
            ShowList();
            // A damaged note may be missing from the list. If it is there it is opened, as reading
            // its strokes and picture is where damage can still matter.
            if (app->Shows(Cell(id))) {
                app->Tap(Cell(id));
                app->Wait(1);
            }
            // Closes whatever was opened, so that the next file starts again from a state without
            // an open note.
            if (app->Shows("retBtn")) app->Tap("retBtn");
            app->Frames(3);
            if (path.ends_with("comment.json")) {
                // Listing and viewing must not write to the note: the damaged file has to stay
                // exactly as it was, so that nothing in it is lost.
                EXPECT_EQ(engine::ReadFile(path), damaged);
            }
            // Restores the file, so that one file at a time is damaged and a failure can be traced
            // to it.
            engine::WriteFileAtomically(path, bytes);
        }
    }
}

}  // namespace
}  // namespace atlas
