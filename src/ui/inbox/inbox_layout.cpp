/*
 * Builds the inbox window and links its parts to the dialog: two tabs with their pages, and the
 * four templates for rows. The row builders are only stored here. Each one, given a root, puts a
 * row component on it and connects the labels and button that the component's Fill later writes
 * to.
 */
#include "ui/inbox/inbox_layout.h"

#include "engine/ui/scroll_view.h"
#include "msg/common.h"
#include "msg/dialogs.h"
#include "ui/dialogs/dialog_layout.h"
#include "ui/inbox/dialog_inbox.h"
#include "ui/inbox/inbox_rows.h"
#include "ui/widgets/tab_button.h"

namespace {

constexpr Vec2 kListSize{820, 480};
constexpr Vec2 kRowSize{790, 116};
constexpr kit::Place kRowButton{100, -14, 170, 62, Anchor::Left};

// What all rows share: a picture, a heading, a text and a date. The text leaves room for a button if there is one.
template <class Kind>
Kind& AddRow(Object& root, const Sprite& icon, bool hasButton) {
    root.name = "message";
    root.Anchored(Anchor::Top).Pivoted(Anchor::Top).Sized(kRowSize).Add<Image>(Sprite("kit/row"));
    kit::Picture(root, icon, kit::Mirrored({-58, 2, 76, 76, Anchor::Right}));
    const auto column = [](float y, float width, float height) {
        // Each column starts 112 in from the right, clear of the picture, which covers 20 to 96. A
        // width of 470 ends 208 from the left edge of the 790 wide row, and the button reaches
        // only to 185.
        return kit::Mirrored({-112 - width / 2, y, width, height, Anchor::Right});
    };
    auto& row = root.Add<Kind>();
    // The title keeps 470 even in a row without a button, because the date takes up the same
    // corner.
    row.txtTitle = kit::Note(root, column(34, 470, 36), {}, 25, kit::Align::Start);
    row.txtTitle->color = palette::Blue;
    row.txtComments = kit::Paragraph(root, column(-16, hasButton ? 470 : 660, 62), {}, 20, kit::Align::Start);
    row.txtDate = kit::Note(root, kit::Mirrored({100, 36, 170, 28, Anchor::Left}), {}, 17);
    row.txtDate->color = palette::Tan;
    return row;
}

void BuildGiftRow(Object& root) {
    auto& row = AddRow<InboxGift>(root, "icons/gift", true);
    const auto claim = kit::PriceButton(root, "btnClaim", Tone::Confirm, "icons/gem", kit::Mirrored(kRowButton));
    row.btnOK = claim.button;
    row.txtGem = claim.amount;
}

void BuildVersionRow(Object& root) {
    auto& row = AddRow<InboxUpdateDialog>(root, "icons/upgrade", true);
    row.btnOK = kit::Button(root, "btnNotes", Tone::Primary, {}, kit::Mirrored(kRowButton));
    row.btnOKText = kit::CaptionOf(*row.btnOK);
}

// The whole row is the button here, so the tap area and the button both sit on the root.
void BuildClanRow(Object& root) {
    root.Add<TapArea>();
    AddRow<InboxClanMessage>(root, "icons/clan", false).btn = root.Add<Button>();
}

DialogAbout::Tab AddTab(Object& body, const char* name, MessageId caption, float x) {
    TabButton& button = kit::Tab(body, name, caption, kit::Mirrored({x, -28, 240, 56, Anchor::Top}));
    const auto badge = kit::Badge(button.object(), Tone::Danger, {-8, -8, 36, 36, Anchor::TopRight});
    // The body is 820 by 544. The tabs take its top 56, and this panel of 488, set 28 below the
    // middle, fills the rest exactly.
    Object& page = kit::Panel(body, "kit/inset", {0, -28, kListSize.x, kListSize.y + 8}).object();
    // The words are a child of the picture, so hiding the picture hides both.
    Object& emptyNote = kit::Picture(page, "icons/mail", {0, 30, 130, 130}).object();
    kit::Note(emptyNote, {0, -100, 500, 44}, msg::InboxEmpty, 26);
    // The values follow the order of the fields in Tab; the third is the scrolling content, not
    // the scroll view.
    return {button,     page,       kit::ScrollArea(page, {0, -2, kListSize.x, kListSize.y}).content,
            badge.root, badge.text, emptyNote};
}

}  // namespace

void BuildDialogInbox(Object& root) {
    const auto window = kit::Window(root, {880, 664}, {.title = msg::Inbox, .footer = false});
    auto& inbox = AddDialog<DialogAbout>(root, window);
    inbox.messages = AddTab(window.body, "tabMessages", msg::InboxNewsTab, 126);
    inbox.messages.button->value = true;
    inbox.clanMessages = AddTab(window.body, "tabClan", msg::Clan, -126);
    // Must agree with the tab whose value is set above, or two pages would show at once.
    inbox.clanMessages.page->Hidden();
    inbox.InboxGiftTemplate = BuildGiftRow;
    inbox.InboxMessageTemplate = [](Object& row) { AddRow<InboxMessage>(row, "icons/mail", false); };
    inbox.InboxUpdateDialogTemplate = BuildVersionRow;
    inbox.InboxClanMessageTemplate = BuildClanRow;
}
