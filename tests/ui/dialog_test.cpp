/*
 * Opens stacks of dialogs and closes them by each way a player has: the OK button, the close
 * button, the back key and a tap beside the window. The fixture counts confirmations and
 * cancellations, and the caption on top tells which dialog is left. Timing matters throughout,
 * because a dialog that is fading in or closing ignores input.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/image.h"
#include "tests/support/expected_errors.h"
#include "tools/harness/harness.h"
#include "ui/dialogs/dialog_manager.h"

namespace {

constexpr Vec2 kBesideTheWindow{40, 40};

class DialogTest : public testing::Test, public Tracked {
protected:
    void SetUp() override { game.Stage(); }

    // An OK action given by the caller is kept, but the cancel action is always replaced by the
    // counter. The wait lets the opening fade pass, as the back key does nothing before that. The
    // name is written with spaces on purpose of the lookup: this form and "Dialog" both have to
    // find a dialog.
    Dialog& Open(const char* caption, DialogRequest request = {}) {
        request.Caption = caption;
        if (!request.OKAction) request.OKAction.Bind(this, [this] { ++confirmed; });
        request.CancelAction.Bind(this, [this] { ++cancelled; });
        Dialog& dialog = ShowDialog(" dialog ", request);
        game.Wait(0.4f);
        return dialog;
    }

    // Waits first, so that a dialog on its way out is gone before the caption is read. An empty
    // string means that none is open.
    std::string Top() {
        game.Wait(0.4f);
        return IsDialogOpen() ? DialogManager::instance->GetLastDialog()->_Caption : "";
    }

    Harness game{{.account = Account::New}};
    int confirmed = 0;
    int cancelled = 0;
};

TEST_F(DialogTest, EachWayOutClosesOneDialogAndWakesTheNext) {
    for (const char* caption : {"A", "B", "C", "D"}) Open(caption);
    // This point is inside the window but on no button, so D stays. The four ways out that follow
    // take D, C, B and A in turn: three cancel, one confirms.
    game.Tap(Vec2{680, 420});
    EXPECT_EQ(Top(), "D");
    game.Tap(kBesideTheWindow);
    EXPECT_EQ(Top(), "C");
    game.Back();
    EXPECT_EQ(Top(), "B");
    game.Tap("btnClose");
    EXPECT_EQ(Top(), "A");
    game.Tap("btnOK");
    EXPECT_EQ(Top(), "");
    EXPECT_EQ(cancelled, 3);
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(game.Sees("BackPanel"));
}

TEST_F(DialogTest, AClosingDialogIgnoresFurtherInput) {
    Open("A");
    Open("B");
    // The place is looked up once, before the first tap. The second tap then falls on the same
    // spot while B is closing, and must neither confirm B twice nor reach A beneath it.
    const Vec2 ok = game.Reach("btnOK");
    game.Tap(ok);
    game.Tap(ok);
    game.Back();
    EXPECT_EQ(Top(), "A");
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(cancelled, 0);
}

TEST_F(DialogTest, ADialogOpenedByAnOkActionSurvivesItsOpener) {
    // The second dialog opens from inside the first one's OK handling, so closing the first must
    // not take the new top of the stack instead.
    Open("first", {.OKAction = {this, [] { ShowDialog("Dialog", {.Caption = "second"}); }}});
    game.Tap("btnOK");
    EXPECT_EQ(Top(), "second");
    game.Tap("btnOK");
    EXPECT_EQ(Top(), "");
}

TEST_F(DialogTest, AProtectedDialogOutlastsEveryWayOut) {
    Open("protected").PreventExit = true;
    Open("plain");
    // closeAllBefore removes "plain" but has to spare the protected one. Only the back key on
    // "newest" counts as a cancel, so being cleared away this way does not.
    Open("newest", {.closeAllBefore = true});
    game.Back();
    EXPECT_EQ(Top(), "protected");
    game.Back();
    game.Tap(kBesideTheWindow);
    game.Tap("btnClose");
    EXPECT_EQ(Top(), "protected");
    EXPECT_EQ(cancelled, 1);
}

TEST_F(DialogTest, ThePanelDarkensForTheDialogsThatWantItAndIgnoresAnEarlyBackKey) {
    const auto darkness = [] { return DialogManager::instance->BackPanel->color.a; };
    Open("box", {.hideDarkPanel = true});
    EXPECT_EQ(darkness(), 0);
    // The panel is invisible here and must still catch the tap.
    game.Tap(kBesideTheWindow);
    EXPECT_EQ(Top(), "");

    Open("box", {.hideDarkPanel = true});
    Open("plain");
    EXPECT_FLOAT_EQ(darkness(), 0.5f);
    Open("box over plain", {.hideDarkPanel = true});
    EXPECT_FLOAT_EQ(darkness(), 0.5f);
    while (IsDialogOpen()) DialogManager::instance->CloseLastDialog();

    // Goes round Open to avoid its wait, so that the back key comes early.
    ShowDialog(" dialog ", {.Caption = "fresh"});
    game.Back();  // the panel is still fading in
    EXPECT_EQ(Top(), "fresh");
    game.Back();
    EXPECT_EQ(Top(), "");
}

// Of stacked dialogs only the top one may be answered, and only it stands out: a shade lies over each one beneath.
TEST_F(DialogTest, ADialogOverAnotherDimsItAndABoxDoesNot) {
    // Lists the active children of the panel from bottom to top. A child named "veil" that has an
    // image is a shade; any other must be a dialog, or Require fails.
    const auto shades = [] {
        std::vector<std::string> order;
        for (const Object* child : DialogManager::instance->BackPanel->object().children()) {
            if (!child->IsActive()) continue;
            const Image* shade = child->name == "veil" ? child->Get<Image>() : nullptr;
            order.push_back(shade ? fmt::format("shade {}", shade->color.a) : child->Require<Dialog>()._Caption);
        }
        return order;
    };
    Open("settings");
    Open("language");
    Open("are you sure");
    EXPECT_THAT(shades(), testing::ElementsAre("settings", "shade 0.5", "language", "shade 0.5", "are you sure"));
    Open("tip", {.hideDarkPanel = true});
    EXPECT_THAT(shades(),
                testing::ElementsAre("settings", "shade 0.5", "language", "shade 0.5", "are you sure", "tip"));

    // A box has no shade to take along, but closing "are you sure" must remove the shade beneath
    // it, or "language" would stay dim.
    game.Tap(kBesideTheWindow);
    EXPECT_EQ(Top(), "are you sure");
    game.Tap(kBesideTheWindow);
    EXPECT_EQ(Top(), "language");
    EXPECT_THAT(shades(), testing::ElementsAre("settings", "shade 0.5", "language"));
}

TEST_F(DialogTest, AnUnknownNameOpensNothing) {
    ExpectedErrors errors;
    EXPECT_EQ(DialogManager::instance->Show("DialogNowhere"), nullptr);
    EXPECT_FALSE(IsDialogOpen());
    EXPECT_EQ(errors.lines.size(), 1u);
}

}  // namespace
