/*
 * Builds the clan chat's objects and hands their references to the ClanChat component, which does
 * the work afterwards. BuildClanChat makes the component and the feed first, and the helpers then
 * store their labels and buttons in it. The feed's rows are not built here: they are kept as
 * templates, which ClanChat instantiates when a message calls for one. The last function builds
 * the dialog that TakeUpDeck shows when there is no deck to fight with.
 */
#include "engine/ui/scroll_view.h"
#include "msg/clans.h"
#include "msg/common.h"
#include "social/clan/chat/clan_chat.h"
#include "social/clan/clan_layout.h"
#include "social/clan/clan_messages.h"
#include "ui/dialogs/dialog_layout.h"
#include "ui/pictures.h"
#include "ui/widgets/submit_fields.h"

namespace {

using kit::Align;
using kit::Mirrored;

// Makes `root` a row that hangs from its top edge and answers taps.
Button& AddRowSurface(Object& root, const char* name, const Sprite& surface, Vec2 size) {
    // The top anchor and pivot matter: ClanChat places a row by its top edge, so a row that gets
    // taller grows downwards and its top stays put.
    root.name = name;
    root.Anchored(Anchor::Top).Pivoted(Anchor::Top).Sized(size).Add<Image>(surface).takesTaps = true;
    return root.Add<Button>();
}

// The returned function runs long after this one has ended, so it captures its colours and side by
// value. `tailSide` is 1 or -1 and puts the tail on the side towards which ClanChat shifts the
// row. At 1 the tail sits at 397, just inside the edge of a row that reaches 400 from its middle.
Template TextRow(Color paper, Color nameColor, float tailSide) {
    return [=](Object& root) {
        auto& row = root.Add<ClanMessageItem>();
        row.button = AddRowSurface(root, "textRow", "kit/bubble", {800, 98});
        // AddRowSurface has already added the image, so it is only tinted here.
        root.Require<Image>().color = paper;
        Object& tail = root.AddChild("tail").Anchored(Anchor::Top).At(tailSide * 397, -40).Rotated(tailSide * 90);
        tail.Add<Image>(Sprite("kit/bubble_tail")).color = paper;

        row.txtPlayerName = kit::Note(root, Mirrored({196, -27, 360, 36, Anchor::Top}), {}, 22, Align::Start);
        row.txtPlayerName->color = nameColor;
        row.txtDate = kit::Note(root, Mirrored({-120, -27, 240, 30, Anchor::Top}), {}, 16, Align::End);
        row.txtDate->color = palette::Tan;
        row.txtPlayerPost = kit::Badge(root, Tone::Neutral, Mirrored({-316, -28, 124, 30, Anchor::Top})).text;
        // The height of 35 is the room that the 98 high row reserves for one line.
        // ClanMessageItem::Initial takes it off again when it works out how much the row must
        // grow, so a change here needs no change there.
        row.txtMessage = kit::Paragraph(root, {0, -46, 752, 35, Anchor::Top}, {}, 22, Align::Start);
        // With its pivot at the top, the label grows down, away from the name, when its height is
        // set to fit the text.
        row.txtMessage->object().Pivoted(Anchor::Top);
        row.txtMessage->verticalAlign = VerticalAlign::Top;
        row.txtMessage->minScale = 1;  // the row grows instead
    };
}

// The four event templates differ only in tone. ClanChat::EventTemplate decides which event gets
// which.
Template EventRow(Tone tone) {
    return [tone](Object& root) {
        auto& row = root.Add<ClanEventItem>();
        row.btn = AddRowSurface(root, "eventRow", kit::Surface("tag", tone), {700, 44});
        row.txtMessage = kit::Title(root, {0, 0, 660, 38}, {}, 20);
    };
}

// Serves both join requests and challenges. All three buttons are built in either case, because
// ClanRequestItem sets up and disables them without asking which kind of row it is.
Template RequestRow(bool battle) {
    return [battle](Object& root) {
        auto& row = root.Add<ClanRequestItem>();
        row.button =
            AddRowSurface(root, "requestRow", kit::Surface("tile", battle ? Tone::Special : Tone::Primary), {860, 92});
        Object& icon =
            kit::Picture(root, battle ? "icons/swords" : "icons/person", Mirrored({378, 3, 60, 60})).object();
        kit::Animate(icon, kit::Pulse(icon));
        row.txtTitle = kit::Title(root, Mirrored({110, 3, 450, 72}), {}, 23, Align::Start);
        row.txtTitle->wrap = true;
        row.btnAccept = kit::Button(root, "btnAccept", Tone::Confirm, msg::ClanAccept, Mirrored({-196, 2, 136, 60}));
        row.btnDecline = kit::Button(root, "btnDecline", Tone::Danger, msg::ClanDecline, Mirrored({-342, 2, 136, 60}));
        // This button covers the ground of the other two: it spans -410 to -210, while decline and
        // accept together span -410 to -128. That is why one set has to be inactive.
        row.btnAcceptBattle =
            kit::Button(root, "btnAcceptBattle", Tone::Gold, msg::Battle, Mirrored({-310, 2, 200, 62}));
        row.btnAccept->object().SetActive(!battle);
        row.btnDecline->object().SetActive(!battle);
        row.btnAcceptBattle->object().SetActive(battle);
    };
}

// A template creates nothing until ClanChat::AppendRow instantiates it. The two text rows have
// opposite tail sides, matching the opposite indents that ClanChat::AppendText gives them.
void AddRowTemplates(ClanChat& chat) {
    chat.prefClanMessage = TextRow(palette::White, palette::Blue, 1);
    chat.prefMyClanMessage = TextRow(Lerp(palette::White, palette::Lime, 0.35f), palette::Violet, -1);
    chat.prefClanEventGreen = EventRow(Tone::Confirm);
    chat.prefClanEventBlue = EventRow(Tone::Primary);
    chat.prefClanEventOrange = EventRow(Tone::Gold);
    chat.prefClanEventMagenta = EventRow(Tone::Special);
    chat.prefClanRequest = RequestRow(false);
    chat.prefClanBattleRequest = RequestRow(true);
}

// Returns the label of the figure, not of the caption above it, since only the figure changes
// later.
Label& AddHeadCount(Object& banner, MessageId caption, float x) {
    kit::Title(banner, {x, -158, 110, 26}, caption, 16).color = palette::Yellow;
    return kit::Title(banner, {x, -130, 110, 36}, {}, 26);
}

// It hangs in the hall, beside the board.
void AddBanner(Object& tab, ClanChat& chat) {
    Object& banner = kit::Picture(tab, "clan/banner", {676, 136, 352, 506}).object();
    kit::Glow(banner, {0, 140, 230, 230}, palette::Yellow.WithAlpha(0.6f));
    // Flag 0 stands in until GetClanComplete sets the clan's own. The name, description and
    // figures start out empty for the same reason.
    chat.imgFlag = kit::Picture(banner, ClanFlagPicture(0), {0, 140, 112, 128});
    kit::Animate(chat.imgFlag->object(), kit::Sway(chat.imgFlag->object(), 3));
    chat.txtClanName = kit::Title(banner, {0, 54, 256, 46}, {}, 29);
    chat.txtClanDescriptions = kit::Paragraph(banner, {0, -12, 250, 86}, {}, 18);
    chat.txtClanDescriptions->color = palette::Cream;
    chat.txtClanTrophy = kit::Counter(banner, "icons/trophy", {4, -84, 170, 42}).text;
    chat.txtMembersCount = AddHeadCount(banner, msg::ClanMembers, Mirrored(56));
    chat.txtOnlinePlayer = AddHeadCount(banner, msg::ClanOnline, Mirrored(-56));

    chat.btnClanDetails =
        kit::SignedButton(tab, "btnClanDetails", Tone::Primary, "icons/info", msg::ClanDetails, {676, -162, 300, 68});
    chat.btnFriendlyBattle = kit::SignedButton(tab, "btnFriendlyBattle", Tone::Gold, "icons/swords",
                                               msg::FriendlyBattle, {676, -250, 320, 84});
}

// It lies over the feed's lower margin.
void AddInputLine(Object& tab, ClanChat& chat) {
    // The line reaches from -290 to -206 and the feed's lower edge is at -280, so they overlap by
    // 74. The bottom margin of 75 in clan_chat.cpp keeps the newest row clear of it; change the
    // two together.
    Object& line = kit::Panel(tab, "kit/paper", {0, -248, 944, 84}).object();
    line.Add<TapArea>();
    chat.btnMessage = kit::IconButton(line, "btnMessage", Tone::Primary, "icons/chat", Mirrored({426, 0, 64, 62}));
    chat.input = kit::Box(line, "inputMessage", Mirrored({76, 1, 620, 58})).Add<TuskoInputField>();
    // The field stops at the limit that ClanMessages sets, so the text is held to it while it is
    // being typed.
    chat.input->characterLimit = ClanMessages::kMaxChatLength;
    kit::DressField(*chat.input, msg::ClanChatHint);
    kit::IconButton(line, "btnSticker", Tone::Neutral, "icons/star", Mirrored({-274, 0, 64, 62}));
    chat.btnSend = kit::Button(line, "btnSend", Tone::Confirm, msg::Send, Mirrored({-386, 0, 144, 62}));
}

void AddChallengePanel(Object& screen, ClanChat& chat) {
    // The panel belongs to the screen and is sorted above the door, because the doors are closed
    // while a challenge waits and the cancel button must still be within reach. It stays hidden
    // until ClanBattleComplete shows it.
    Object& panel = kit::Page(screen, "ChallengePanel").Sorted(layer::AboveDoor).Hidden();
    Object& notice = kit::Panel(panel, "kit/night", {0, 272, 620, 84}).object();
    kit::Title(notice, {0, 0, 570, 60}, msg::WaitingForClanMate, 34);
    kit::Animate(notice, kit::Pulse(notice, 0.04f));
    chat.btnCancelFriendlyBattle =
        kit::Button(panel, "btnCancelFriendlyBattle", Tone::Danger, msg::Cancel, {0, -190, 240, 78});
    chat.challengePanel = panel;
    kit::Animate(panel, kit::FadeIn(panel, 0.8f));
}

}  // namespace

// The component comes first because the helpers write into it. ClanChat::Setup uses the input
// field and the buttons without checking them, so it must not run before all the helpers have.
ClanChat& BuildClanChat(Object& tab, Object& screen) {
    auto& chat = tab.Add<ClanChat>();
    chat.scrollRect = kit::ScrollArea(tab, {0, 4, 930, 568});
    AddRowTemplates(chat);
    AddInputLine(tab, chat);
    AddBanner(tab, chat);
    AddChallengePanel(screen, chat);
    return chat;
}

// ClanChat::TakeUpDeck opens this dialog by name, and its OK button then leads to the weapon
// selection.
void BuildDialogNotValidAmmo(Object& root) {
    const auto window = kit::Window(root, {640, 460}, {.title = msg::DeckNotReadyTitle});
    auto& dialog = AddDialog(root, window);
    kit::Rays(window.body, {0, 52, 170, 170});
    kit::Picture(window.body, "icons/cards", {0, 52, 120, 120});
    kit::Paragraph(window.body, {0, -72, 540, 90}, msg::DeckNotReady, 24);
    AddOkButton(dialog, window.footer, msg::ChooseAmmoForFriendly);
}
