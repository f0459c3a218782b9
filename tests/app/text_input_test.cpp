/*
 * Types into the search field and checks who hears the committed text. Listeners sit in levels:
 * pushListeners opens a new top one, and pop uncovers the one beneath. Normally a newline or a tap
 * elsewhere commits, while manual mode waits for ok.
 */
#include "app/frame_test.h"

namespace atlas {
namespace {

struct Ear : IInputListener, engine::Tracked {
    void OnTextIn(const std::string& text) override { heard += text + ";"; }

    std::string heard;
};

class TextInput : public FrameTest {
protected:
    void Enter(std::string_view text) {
        input.SetTextQuiet("");
        app.Tap("SearchField");
        app.Type(text);
        app.Frames(2);
    }
    bool Docked() const { return app.Shows("InputDock/SearchField"); }

    IIputSource& input = *Singleton<IIputSource>::Instance();
    Ear search, note;
};

TEST_F(TextInput, OnlyTheTopLevelHearsAndAOneShotCallbackComesFirst) {
    // Popping the bottom level must leave it in place, so the next listener still gets level 0.
    input.pop();
    EXPECT_EQ(input.AddListener(search), 0);
    Enter("合谷");
    EXPECT_TRUE(Docked());
    EXPECT_FALSE(app.Shows("ok"));
    app.Tap({400, 400});
    EXPECT_FALSE(Docked());

    input.pushListeners();
    EXPECT_EQ(input.AddListener(note), 1);
    input.Activate({&note, [&](const std::string& text) { note.heard += "once " + text + ";"; }});
    // The first callback is still pending, so this one is ignored.
    input.Activate([&](const std::string&) { note.heard += "too late"; });
    app.Type("甲\n");
    Enter("乙\n");
    // Level 5 does not exist and removing from it does nothing. Once level 1 is empty, 丙 goes
    // unheard.
    input.removeListener(5, note);
    input.removeListener(1, note);
    Enter("丙\n");
    input.pop();
    Enter("太渊\n");
    EXPECT_EQ(search.heard, "合谷;太渊;");
    EXPECT_EQ(note.heard, "once 甲;乙;");
}

TEST_F(TextInput, InManualModeOnlyOkCommits) {
    input.AddListener(note);
    input.SetCommitMode(IIputSource::Mode::Manual);
    Enter("甲\n乙");
    app.Tap("ok");
    EXPECT_FALSE(Docked());

    // Cancelling must also discard this callback, or it would take 丁 from the listener.
    input.Activate([&](const std::string&) { note.heard += "cancelled"; });
    app.Type("丙");
    app.Tap({400, 400});
    EXPECT_TRUE(Docked());
    app.Tap("cancel");
    EXPECT_FALSE(Docked() || app.Shows("ok"));

    Enter("丁");
    app.Tap("ok");
    EXPECT_EQ(note.heard, "甲\n乙;丁;");
}

}  // namespace
}  // namespace atlas
