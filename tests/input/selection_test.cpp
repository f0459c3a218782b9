/*
 * Checks what a tap selects, who is told of it and in which order, and how highlights, editing and
 * menus go along. Balls that overlap at the middle of the screen carry a StandIn, which writes the
 * calls it gets into a diary shared with the Listener. Tap and Told hand the diary over and empty
 * it, so a comparison covers only what came since. Selections are committed at the end of a frame,
 * so tests that call Select themselves run frames before they expect an entry. The menu tests look
 * at the bar or at a following container instead.
 */
#include "input/input_fixture.h"
#include "input/menu/follow_containers.h"
#include "input/selection/selectable.h"

namespace atlas {
namespace {

using Words = std::vector<std::string>;

/// Lights up, opens its menu, and writes down all that it is told.
class StandIn : public SelectableBase {
public:
    explicit StandIn(Words& diary) : m_diary(diary) {}

    // A tap gives no source, which writes plain "selected"; a call from code can name one, as in
    // "selected by Scene". The highlighter is reused if the object already has one.
    void Selected(bool, const engine::Ref<engine::SceneObject>& from) override {
        Note(from ? "selected by " + from->Name() : "selected");
        SelectSettings::SetupSelected(Object().GetOrAddComponent<engine::Highlighter>());
        SelectUIManager::Instance()->ShowSelectedOperator(Object(), {});
    }
    void UnSelected() override {
        Note("unselected");
        SelectUIManager::Instance()->CancelSelectedOperator(Object());
    }
    void Hilight() override { Note("lit"); }
    void UnHilight() override { Note("unlit"); }
    void SetEditing() override { Note("edited"); }
    void CancelEditing() override { Note("left"); }

private:
    void Note(const std::string& what) { m_diary.push_back(Object().Name() + " " + what); }

    // Refers to the same list as the Listener's diary, so entries from both stand in the order in
    // which they were told.
    Words& m_diary;
};

struct Listener : engine::Tracked, ISelectListener {
    explicit Listener(Words& words) : diary(words) {}

    void OnObjSelect(engine::SceneObject& obj) override { diary.push_back("heard " + obj.Name()); }
    // Called for the same selection as the overload above, so each one gives two entries. The x is
    // that of the tap, or 0 when code made the selection.
    void OnObjSelect(engine::SceneObject&, engine::Vec2 at) override {
        diary.push_back(fmt::format("at {}", at.x));
    }
    void OnObjUnSelect(engine::SceneObject& obj, engine::Vec2) override {
        diary.push_back("lost " + obj.Name());
    }

    Words& diary;
};

class Selection : public InputTest {
protected:
    /// A ball behind the middle of the screen.
    engine::SceneObject& Ball(const char* name, const char* layer, float z) {
        engine::SceneObject& ball = engine::SceneObject::Create(name);
        // A null name leaves the ball on its default layer, which taps consider last.
        if (layer) ball.SetLayer(engine::Layers::Named(layer));
        // The camera looks along +z from -10, so a smaller z is nearer to it.
        ball.SetPosition({0, 0, z});
        ball.AddComponent<engine::SphereCollider>();
        ball.AddComponent<StandIn>(diary);
        return ball;
    }

    // Names the menu after its object, as in "skinMenu", which is how tests find it on screen.
    // Some tests drop the returned pointer, and the menu still shows.
    std::shared_ptr<SelectPanel> GiveMenu(engine::SceneObject& obj) {
        engine::SceneObject& menu = engine::SceneObject::CreateDormant(obj.Name() + "Menu");
        engine::ui::Builder(menu).With<SelectStub>();
        return SelectPanel::Create(obj, true, menu);
    }

    Words Told() { return std::exchange(diary, {}); }
    Words Tap(engine::Vec2 point = kMiddle) {
        app.Tap(point);
        return Told();
    }

    Words diary;
    Listener listener{diary};
};

TEST_F(Selection, TapsCycleThroughWhatOverlapsAndATapOnNothingClears) {
    engine::SceneObject& skin = Ball("skin", "body", 0);
    Ball("liver", "zangfu", 2);
    Ball("prop", nullptr, -2);
    // The prop is nearest but on no named layer, so the skin goes first. Further taps go on to the
    // liver behind it and then round to the skin again, passing over the prop.
    EXPECT_EQ(Tap(), Words{"skin selected"});
    EXPECT_EQ(skin.GetComponent<engine::Highlighter>()->CurrentColor(), engine::colors::kGreen);
    EXPECT_EQ(Tap(), (Words{"skin unselected", "liver selected"}));
    EXPECT_EQ(Tap(), (Words{"liver unselected", "skin selected"}));
    EXPECT_EQ(Tap(kNowhere), Words{"skin unselected"});
    EXPECT_FALSE(selection->GetSelectedObj());
    EXPECT_EQ(Tap(kNowhere), Words{});
}

TEST_F(Selection, AnAcupointWinsEvenFromBehindAndOtherLayersComeLast) {
    Ball("prop", nullptr, -2);
    EXPECT_EQ(Tap(), Words{"prop selected"});
    Ball("skin", "body", 0);
    engine::SceneObject& point = Ball("point", "xuewei", 2);
    EXPECT_EQ(Tap(), (Words{"prop unselected", "point selected"}));
    // A second tap takes the point again instead of moving on to the skin, so objects on this
    // layer are outside the cycle.
    EXPECT_EQ(Tap(), (Words{"point unselected", "point selected"}));
    // The collider stays, but without its StandIn the point can no longer be selected, and the tap
    // falls through to the skin. Nobody is left to write "point unselected".
    engine::DestroyNow(point.GetComponent<StandIn>());
    EXPECT_EQ(Tap(), Words{"skin selected"});
}

TEST_F(Selection, CommitsOnceAtTheEndOfTheFrameAndThenTellsListeners) {
    engine::SceneObject& skin = Ball("skin", "body", 0);
    selection->AddListener(listener);
    EXPECT_EQ(Tap(), (Words{"skin selected", "heard skin", "at 400"}));

    // The lock holds off taps only; the calls to Select below still work.
    selection->Lock();
    EXPECT_EQ(Tap(kNowhere), Words{});
    // Of two requests in one frame the first wins, hence "by Scene". The skin is selected already,
    // yet it is unselected and selected anew.
    selection->Select(skin, scene);
    selection->Select(skin);
    EXPECT_EQ(Told(), Words{});
    app.Frames();
    EXPECT_EQ(Told(), (Words{"skin unselected", "lost skin", "skin selected by Scene", "heard skin",
                             "at 0"}));

    // The scene is not what is selected, so this does nothing. Unselecting the skin below works at
    // once, without a frame.
    selection->UnSelect(scene);
    selection->RemoveListener(listener);
    selection->UnSelect(skin);
    EXPECT_EQ(Told(), Words{"skin unselected"});

    // Code may select an object that has no StandIn; it is kept as the selection, and nothing is
    // written for it.
    selection->Select(pivot);
    app.Frames();
    EXPECT_EQ(selection->GetSelectedObj().Get(), &pivot);
    selection->UnLock();
    EXPECT_EQ(Tap(), Words{"skin selected"});
}

TEST_F(Selection, APassThatCouldNotRunOrWasCutShortLeavesTheNextFree) {
    engine::SceneObject& skin = Ball("skin", "body", 0);
    scene.SetActive(false);
    // A request made while the manager is inactive is dropped, not kept for later. It must not
    // block the next one either, which the tap shows.
    selection->Select(skin);
    scene.SetActive(true);
    app.Frames();
    EXPECT_EQ(Told(), Words{}) << "nothing was committed while switched off";
    EXPECT_EQ(Tap(), Words{"skin selected"});

    selection->UnSelect(skin);
    Told();
    selection->Select(skin);
    // Here the request is already waiting when the switch off cuts it short, and switching on
    // again within the same frame does not revive it.
    scene.SetActive(false);
    scene.SetActive(true);
    app.Frames();
    EXPECT_EQ(Told(), Words{});
    EXPECT_EQ(Tap(), Words{"skin selected"});
}

TEST_F(Selection, DoubleTapsChooseWhatToEditOnlyWhileThatIsEnabled) {
    engine::SceneObject& skin = Ball("skin", "body", 0);
    Ball("point", "xuewei", -2);
    // With taps locked, only editing can write to the diary.
    selection->Lock();
    selection->AddEditingListener(listener);
    app.DoubleTap(kMiddle);
    EXPECT_EQ(Told(), Words{});

    selection->EnableEditingSelect();
    app.DoubleTap(kMiddle);
    // The point is nearer and would win a plain tap, but a double tap picks the skin for editing.
    EXPECT_EQ(Told(), (Words{"skin edited", "heard skin", "at 400"}));
    selection->CancelEditingSelect(nullptr);
    selection->CancelEditingSelect(skin);
    EXPECT_EQ(Told(), (Words{"skin left", "lost skin"}));

    selection->RemoveEditingListener(listener);
    selection->EditingSelect(skin);
    app.Frames();
    // Turning the mode off also leaves the object being edited, hence "skin left".
    selection->DisableEditingSelect();
    EXPECT_EQ(Told(), (Words{"skin edited", "skin left"}));
}

TEST_F(Selection, HighlightsCanBeSavedReplacedAndRestored) {
    engine::SceneObject &a = Ball("a", "body", 0), &b = Ball("b", "body", 0),
                        &x = Ball("x", "body", 0);
    // Lighting a twice tells it once, and the scene has nothing that could be told.
    for (engine::SceneObject* obj : {&a, &b, &a, &scene}) selection->Hilight(obj);
    selection->PushHighlight();
    // True replaces the whole set: a goes out, while b is lit already and hears nothing.
    selection->Hilight(b, true);
    EXPECT_EQ(Told(), (Words{"a lit", "b lit", "a unlit"}));
    selection->ClearHighlight();
    selection->Hilight(x);
    selection->UnHilight(a);
    selection->PopHighlight();
    EXPECT_EQ(Told(), (Words{"b unlit", "x lit", "x unlit", "a lit", "b lit"}));
    // With nothing left to restore, popping just puts out what is lit.
    selection->PopHighlight();
    EXPECT_EQ(Told(), (Words{"a unlit", "b unlit"}));
}

TEST_F(Selection, DestroyedObjectsDropOut) {
    engine::SceneObject &gone = Ball("gone", "body", 0), &kept = Ball("kept", "body", 2);
    selection->AddListener(listener);
    selection->Hilight(gone);
    selection->Hilight(kept);
    selection->PushHighlight();
    Tap();
    engine::DestroyNow(gone);
    EXPECT_FALSE(selection->GetSelectedObj());
    // The saved set had both objects; the destroyed one is skipped. The other is put out and lit
    // again, although it is in both the current and the saved set.
    selection->PopHighlight();
    EXPECT_EQ(Tap(), (Words{"kept unlit", "kept lit", "kept selected", "heard kept", "at 400"}));

    engine::SceneObject& brief = Ball("brief", "body", 0);
    selection->Select(brief);
    // The object goes before its selection is committed. The old selection is still cleared, and
    // nothing takes its place.
    engine::Destroy(brief);
    app.Frames();
    EXPECT_EQ(Told(), (Words{"kept unselected", "lost kept"}));
}

TEST_F(Selection, TheBarShowsTheSelectedObjectsMenu) {
    engine::SceneObject &skin = Ball("skin", "body", 0), &liver = Ball("liver", "zangfu", 2);
    const auto menu = GiveMenu(skin);
    GiveMenu(liver);
    Tap();
    const auto stub = app.Find("Bar/skinMenu").GetComponent<SelectStub>();
    EXPECT_EQ(stub->Panel(), menu);
    EXPECT_EQ(stub->Obj3D().Get(), &skin);
    Tap();
    EXPECT_TRUE(app.Shows("liverMenu"));
    // The menus share the bar, so showing the liver's must have taken the skin's out.
    EXPECT_EQ(bar.ChildCount(), 1);
    engine::Destroy(liver);
    app.Frames(2);
    EXPECT_EQ(bar.ChildCount(), 0);

    Tap();
    Tap(kNowhere);
    EXPECT_FALSE(bar.ActiveSelf());
    EXPECT_EQ(bar.ChildCount(), 0);
}

TEST_F(Selection, OnlyTheMenuOnShowClosesTheBarWhenItCompletes) {
    const auto first = GiveMenu(Ball("a", "body", 0)), second = GiveMenu(Ball("b", "body", 0));
    menus->ShowSelectedOperator(first, {});
    menus->ShowSelectedOperator(second, {});
    // The first menu has been replaced by now, so its late completion must not close the bar under
    // the second.
    first->TriggerSelectPanelCompleted();
    app.Frames();
    EXPECT_TRUE(app.Shows("bMenu"));
    second->TriggerSelectPanelCompleted();
    EXPECT_FALSE(bar.ActiveSelf());

    menus->ShowSelectedOperator(SelectPanel::Create(scene, false, nullptr), {});
    EXPECT_TRUE(bar.ActiveSelf()) << "a menu that fails to show";
    menus->ShowSelectedOperator(scene, {});
    EXPECT_FALSE(bar.ActiveSelf()) << "an object without a menu";
}

TEST_F(Selection, AFollowingMenuComesWithTheNextGestureAndFadesAfterIt) {
    const engine::ui::Builder holder =
        canvas.Child("Follower").Size(40).Panel().PassThrough().Hidden();
    scene.AddComponent<UIFollowFigureContainer>(source->OneFingerMoveGesture(), holder.Object());
    GiveMenu(Ball("skin", "body", 0));
    Tap();
    EXPECT_FALSE(app.Shows("skinMenu"));

    // The second round shows that a menu that has faded away returns with the next gesture.
    for (int round = 0; round < 2; ++round) {
        app.Press(kMiddle);
        app.Frames();
        app.MoveTo(kMiddle + engine::Vec2(0, 100));
        app.Wait(0.3f);
        EXPECT_TRUE(app.Shows("Follower/skinMenu"));
        // The finger is 100 above the middle, so the holder sits 30 to the right of it and 10
        // below.
        EXPECT_TRUE(Near(engine::Vec3(holder.Frame().AnchoredPosition(), 0), {30, 90, 0}, 0.01f));
        EXPECT_GT(holder.Get<engine::Image>().GetColor().a, 0.79f);
        app.Release(kMiddle + engine::Vec2(0, 100));
        app.Wait(1);
        // The fade runs evenly from 0.8 to nothing in two seconds, which leaves 0.4 after one.
        EXPECT_NEAR(holder.Get<engine::Image>().GetColor().a, 0.4f, 0.02f);
        app.Wait(1.1f);
        EXPECT_FALSE(app.Shows("Follower"));
    }
}

TEST_F(Selection, AFollowingButtonTakesTurnsWithItsMenu) {
    const engine::ui::Builder button = canvas.Button("Follower").Hidden();
    scene.AddComponent<UIFollowWithButton>(source->OneFingerMoveGesture(), button.Object());
    const auto menu = GiveMenu(Ball("skin", "body", 0));
    Tap();
    EXPECT_TRUE(app.Shows("Follower/skinMenu"));
    // While the menu is open the button cannot be pressed; once the menu completes, the button
    // brings it back.
    EXPECT_FALSE(button.Get<engine::Button>().Interactable());

    menu->TriggerSelectPanelCompleted();
    app.Frames();
    EXPECT_FALSE(app.Shows("skinMenu"));
    app.Tap("Follower");
    EXPECT_TRUE(app.Shows("Follower/skinMenu"));

    app.Drag(kNowhere, kMiddle, 0.5f);
    EXPECT_FALSE(app.Shows("skinMenu"));
    EXPECT_TRUE(button.Get<engine::Image>().Enabled());
}

}  // namespace
}  // namespace atlas
