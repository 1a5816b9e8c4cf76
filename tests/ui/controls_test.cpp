/*
 * Builds small screens from the kit and works them through the harness with taps, drags and keys,
 * as a player would. Buttons made by the fixture append their name to one string, so a test can
 * tell which were clicked, how often and in what order. Most checks then read the control's own
 * state.
 */
#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/snap_pager.h"
#include "tools/harness/harness.h"
#include "ui/kit/kit.h"
#include "ui/widgets/toggle_button.h"

namespace {

class ControlsTest : public testing::Test, public Tracked {
protected:
    void Show(const Template& layout) {
        game.Stage([&](Object& scene) { layout(kit::Screen(scene, "screen")); });
    }

    Button& AddButton(Object& parent, const std::string& name) {
        Button& button = kit::Button(parent, name, Tone::Confirm, name);
        button.onClick.Add(this, [this, name] { clicks += name; });
        return button;
    }

    Harness game{{.account = Account::New, .game = {.language = Languages::English}}};
    std::string clicks;
};

// The drag presses on the button and lets go elsewhere, and the tap then lands on it while it is
// not interactable. One check of the empty string covers both.
TEST_F(ControlsTest, AButtonFiresOnlyWhenReleasedOnItAndUncovered) {
    Ref<Button> button;
    Show([&](Object& screen) { button = AddButton(screen, "a"); });
    game.Drag(kCanvasCentre, {100, 100});
    button->interactable = false;
    game.Tap(kCanvasCentre);
    EXPECT_EQ(clicks, "");

    button->interactable = true;
    Input::Feed(Input::PointerPressed{true});  // a click quicker than a frame
    Input::Feed(Input::PointerPressed{false});
    game.Wait(0.1f);
    EXPECT_EQ(clicks, "a");

    // Tapping by name throws when something lies over the target, so a test cannot pass by
    // pressing a button the player could not reach.
    kit::Veil(*button->object().parent());
    EXPECT_THROW(game.Tap("a"), std::runtime_error);
}

TEST_F(ControlsTest, DraggingAListScrollsItInsteadOfPressingItsRows) {
    Ref<ScrollView> list;
    Show([&](Object& screen) {
        list = kit::ScrollColumn(screen, {0, 0, 300, 300});
        for (int i = 0; i < 12; ++i) AddButton(*list->content, std::to_string(i));
    });
    // 1 is the top of the list and 0 its end; twelve rows do not fit into 300, so the last is out
    // of sight.
    EXPECT_FLOAT_EQ(list->NormalizedPosition().y, 1);
    EXPECT_FALSE(game.Sees("11"));

    // The pointer goes up by 260 in a tenth of a second, and the speed left at release carries the
    // list on. The drag starts on the list, so a row pressed by mistake would show up in `clicks`
    // before "11".
    game.Drag({680, 260}, {680, 520}, 0.1f);
    game.Wait(3);
    EXPECT_NEAR(list->NormalizedPosition().y, 0, 0.001f) << "flung to the end, and sprung back to it";
    game.Tap("11");
    EXPECT_EQ(clicks, "11");
}

TEST_F(ControlsTest, APagerComesToRestOnAPage) {
    Ref<SnapPager> pager;
    Show([&](Object& screen) {
        ScrollView& view = kit::ScrollArea(screen, {0, 0, 600, 300}, true);
        for (const char* name : {"a", "b", "c"}) AddButton(*view.content, name);
        pager = view.object().Add<SnapPager>();
        pager->startingPage = 1;
    });
    // From page 1 a pull of 40 is too short and falls back. 200 to the left turns to page 2, the
    // same again stays there because it is the last, and 200 to the right returns to 1.
    for (const auto& [pull, page] : {std::pair{-40.f, 1}, {-200.f, 2}, {-200.f, 2}, {200.f, 1}}) {
        game.Drag(kCanvasCentre, kCanvasCentre + Vec2{pull, 0});
        game.Wait(1);
        EXPECT_EQ(pager->CurrentPage(), page);
    }
    EXPECT_NEAR(game.Reach("b").x, kCanvasCentre.x, 1);
}

// Seven letters are typed into a field of six, so the last is dropped, and Backspace leaves the
// five that are submitted. The line break submits and gives up the keyboard, so the words typed
// before the tap and after the break reach nothing.
TEST_F(ControlsTest, AFieldTakesPersianUpToItsLimitWhileItHasTheKeyboard) {
    Ref<InputField> field;
    Show([&](Object& screen) { field = kit::Field(screen, "name", {0, 0, 300, 56}); });
    field->characterLimit = 6;
    field->onSubmit.Add(this, [&] { clicks += field->Text(); });
    game.Type("ignored");
    game.Tap("name");
    game.Type("سردارها");
    game.Press(Key::Backspace);
    game.Type("\nignored");
    EXPECT_EQ(clicks, "سردار");
    EXPECT_TRUE(game.Reads("سردار"));
    EXPECT_FALSE(InputField::AnyFocused());
}

TEST_F(ControlsTest, SwitchesAndDropdownsFollowTaps) {
    Ref<ToggleButton> sound;
    Ref<Dropdown> host;
    Show([&](Object& screen) {
        sound = kit::Switch(screen, "sound", {0, 200});
        host = kit::Dropdown(screen, "host", {0, 0, 300, 56}, {"near", "far"});
    });
    game.Tap("sound");
    game.Tap("host");
    game.Tap("option far");
    EXPECT_TRUE(sound->IsOn());
    EXPECT_EQ(host->Chosen(), "far");
    // Choosing an option must also fold the list away.
    EXPECT_FALSE(game.Sees("option near"));
}

}  // namespace
