/*
 * Lays out one sheet of the kit's widgets in different tones and states and pictures it, followed
 * by a dialog. BuildKitSheet creates the screen and its backdrop, lets three helpers fill the
 * sides and puts a window in the middle. Walk hands it to Stage and doesn't sign in, so values and
 * texts are fixed here or come from the message list. A new widget needs a free place on the
 * sheet, as the positions are set by hand.
 */
#include "ui/kit/kit.h"

#include "engine/ui/scroll_view.h"
#include "msg/common.h"
#include "tools/tours/tour.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/pictures.h"
#include "ui/widgets/tab_button.h"
#include "ui/widgets/toggle_button.h"

namespace {

void AddCards(Object& screen) {
    Object& cards = kit::Row(screen, {470, 180, 380, 150});
    // Naming the first element std::pair fixes the type of the whole list. Braces alone would
    // leave the compiler nothing to deduce it from.
    for (const auto& [tone, ammo] : {std::pair{Tone::Primary, 5}, {Tone::Gold, 47}, {Tone::Special, 12}}) {
        // The position stays at zero because the row places its children; the size is what counts
        // here.
        const auto card = kit::Card(cards, tone, {0, 0, 108, 148});
        card.picture.sprite = AmmoPicture(ammo);
        card.caption.text = "x120";
        card.badge.text.text = "3";
        const auto bar = kit::Bar(card.root, Tone::Primary, {0, -92, 104, 26});
        // Fill and text aren't linked, so they have to be kept in step by hand: 0.4 of the bar
        // goes with 4/10.
        bar.fill.fillAmount = 0.4f;
        bar.text.text = "4/10";
    }
}

void AddControls(Object& screen) {
    Object& column = kit::Column(screen, {-480, -40, 340, 640});
    kit::Ribbon(column, Tone::Danger, {0, 0, 340, 68}, msg::New);
    kit::Field(column, "field", {0, 0, 300, 56}, msg::Search);
    kit::Dropdown(column, "dropdown", {0, 0, 300, 56}, {"127.0.0.1", "localhost"});
    Object& small = kit::Row(column, {0, 0, 340, 70}, 10);
    kit::Switch(small, "switch", {}).DefaultValue = true;
    kit::CheckBox(small, "box", {0, 0, 44, 44});
    kit::IconButton(small, "settings", Tone::Primary, "icons/settings", {0, 0, 68, 70});
    kit::RoundButton(small, "next", Tone::Confirm, "kit/right", {0, 0, 56, 56});
    kit::Paragraph(kit::Bubble(column, {0, 0, 320, 110}, {400, 0}), msg::LockedForNow);
    // Switched off to show how a button looks when it can't be pressed.
    kit::Button(column, "off", Tone::Confirm, msg::Claimed).interactable = false;
    kit::Button(column, "battle", Tone::Gold, msg::Battle, {0, 0, 284, 106});
}

void AddList(Object& screen) {
    Object& paper = kit::Panel(screen, "kit/paper", {470, -190, 380, 300}).object();
    // The first tab is the chosen one and the second is left as it is, so both looks are on the
    // sheet.
    kit::Tab(paper, "first", msg::Gems, {-80, 172, 150, 48}).value = true;
    kit::Tab(paper, "second", msg::Metal, {80, 172, 150, 48});
    // Rows have to go into the content and not into the scroll view itself. Six rows of 64 take at
    // least 384, more than the height of 290, so the list really has something to scroll.
    Object& list = *kit::ScrollColumn(paper, {0, 0, 370, 290}).content;
    for (int i = 0; i < 6; ++i) {
        // The two backgrounds alternate, beginning with kit/row for 0 and kit/inset for 1. The
        // labels count from one, so they run from 1 to 6.
        Object& row = kit::Panel(list, i % 2 ? "kit/inset" : "kit/row", {0, 0, 350, 64}).object();
        kit::Note(row, kit::Mirrored({60, 2, 200, 40}), Text(msg::LevelNumber, i + 1), 22, kit::Align::Start);
        kit::Badge(row, Tone::Danger, kit::Mirrored({-120, 2, 80, 30}), msg::Free);
    }
}

void BuildKitSheet(Object& scene) {
    Object& screen = kit::Screen(scene, "kit");
    kit::Backdrop(screen);
    kit::Counter(screen, "icons/metal", {-530, 336, 180, 44}, "12,480");
    kit::Spinner(screen, {0, 320, 64, 64});
    AddCards(screen);
    AddControls(screen);
    AddList(screen);

    // Positions are centres, so the window reaches from -280 to 240 across. That leaves 30 to the
    // controls, which end at -310, and 40 to the cards and the list, which begin at 280.
    const auto window = kit::Window(kit::Box(screen, "window", {-20, -30}), {520, 510}, {.title = msg::FirstChestName});
    kit::Rays(window.body, {0, 60, 240, 240});
    kit::Picture(window.body, "chests/2", {0, 60, 190, 170});
    kit::Paragraph(window.body, {0, -66, 440, 64}, msg::FirstChestDescription);
    const auto timer = kit::Bar(window.body, Tone::Confirm, {0, -126, 300, 34});
    // Nothing counts down here: the fill and the time are fixed, so the picture comes out the same
    // on each run.
    timer.fill.fillAmount = 0.35f;
    timer.text.text = "01:57:20";
    kit::PriceButton(window.footer, "gems", Tone::Gold, "icons/gem").amount.text = "18";
    kit::Button(window.footer, "open", Tone::Confirm, msg::Open);
}

void Walk(Tourist& game) {
    game.Stage(BuildKitSheet);
    game.Shot("kit");
    // Latin names, digits of both scripts, a thousands comma and brackets stand inside Persian
    // sentences, which is where the order of mixed text most easily goes wrong.
    ShowDialog("Dialog", {.Caption = Text(msg::Info),
                          .Text = "بازیکن Captain Rex با تانک T-34 در ۱۲ نبرد پیروز شد و 1,250 جام (رتبهٔ 3) گرفت. "
                                  "حالا نوبت Sara_99 است که شلیک کند."});
    game.Shot("dialog");
}

const Tour tour("kit", Walk);

}  // namespace
