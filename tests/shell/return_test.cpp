/*
 * Checks that an undo action runs once, either by a tap on the return button or when the manager
 * that threw it ends. The fixture installs itself as the ICmdPathAttacher and passes commands on
 * to the button, while a plain RetrieveOpManer without listeners keeps its actions to itself.
 * Actions append a letter to ran, so that string records their order.
 */
#include "shell/return/ret_button.h"
#include "shell/return/retrieve_op_maner.h"
#include "shell/shell_test.h"

namespace atlas {
namespace {

class Return : public ShellTest, public ICmdPathAttacher, public engine::Tracked {
protected:
    Return() {
        Singleton<ICmdPathAttacher>::SetInstance(this);
        app.Frames();
    }
    void Attach(RetCommd func) override { button.Push(std::move(func)); }
    void ClearTo(const RetCommd& func) override { button.ClearTo(func); }
    engine::Action Says(char letter) {
        return [this, letter] { ran += letter; };
    }

    RetButton& button = canvas.Button("retBtn").Add<RetButton>();
    std::string ran;
};

TEST_F(Return, ShowsWhileItHoldsCommandsAndRunsTheNewest) {
    EXPECT_FALSE(app.Shows("retBtn"));
    const engine::Action a = Says('a'), b = Says('b');
    for (const engine::Action& command : {a, b, a, a}) button.Push(command);
    // Clear removes a command only while it is the newest. Clear(b) therefore does nothing,
    // Clear(a) leaves a and b, and ClearTo with an unknown command changes nothing.
    button.Clear(b);
    button.Clear(a);
    button.ClearTo(Says('c'));
    app.Tap("retBtn");
    EXPECT_EQ(ran, "b");

    button.Push(b);
    // Drops b and a itself without running them, which empties the button.
    button.ClearTo(a);
    EXPECT_FALSE(app.Shows("retBtn"));
    EXPECT_EQ(ran, "b");
}

TEST_F(Return, EachUndoActionRunsOnceByTheButtonOrAtTheEnd) {
    button.Push(Says('0'));
    RetCmdOpManer view;
    for (const char letter : {'a', 'b', 'c'}) view.ThrowRetrieveOp("undo", Says(letter));
    EXPECT_TRUE(log.Contains("TriggerNeedRetrieveOp 2 > 1"));
    app.Tap("retBtn");
    button.Push(Says('x'));
    // The button holds 0, a, b and x. End clears down to a, which drops x unrun, and runs a and b
    // in the order thrown; with the c tapped before, that makes "cab".
    view.End();
    view.End();
    app.Tap("retBtn");
    EXPECT_EQ(ran, "cab0");
    EXPECT_FALSE(app.Shows("retBtn"));
}

TEST_F(Return, WithoutListenersActionsWaitForTheEndWhichAnyErrorCutsShort) {
    // The thrown int checks that End also stops errors that are no std::exception.
    const std::vector<engine::Action> failures{[] { throw std::runtime_error("gone"); },
                                               [] { throw 42; }};
    for (const engine::Action& fails : failures) {
        ran.clear();
        RetrieveOpManer view;
        view.ThrowRetrieveOp("a", Says('a'));
        view.ThrowRetrieveOp("fails", fails);
        view.ThrowRetrieveOp("b", Says('b'));
        EXPECT_FALSE(app.Shows("retBtn"));
        EXPECT_NO_THROW(view.End());
        // b is given up after the failure, and a second End does not run it either.
        view.End();
        EXPECT_EQ(ran, "a");
    }
}

TEST_F(Return, WithoutACommandPathAnActionIsOfferedNowhereAndRunsAtTheEnd) {
    RetrieveOpManer view;
    // The empty reference means the offer is not taken up, so the action has to stay with the view
    // until End.
    view.AddNeedRetrieveOpListener([](const std::string&, RetrieveOp op) {
        return OfferAsReturnCommand(engine::Ref<ICmdPathAttacher>(), std::move(op));
    });
    EXPECT_NO_THROW(view.ThrowRetrieveOp("a", Says('a')));
    EXPECT_FALSE(app.Shows("retBtn"));
    view.End();
    EXPECT_EQ(ran, "a");
}

}  // namespace
}  // namespace atlas
