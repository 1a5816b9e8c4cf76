/*
 * Builds the object tree of the leaderboard dialog: a tabbed window with one page for players and
 * one for clans, each with a scrolling list and a side column. Texts that depend on data are
 * created empty, and references to them go into the fields of the boards, which fill them later.
 * List rows are not made here: each board gets a function, rowTemplate, that builds one. DressRow
 * serves both the list rows and the player's own row, so the two look alike and carry the same
 * component.
 */
#include "social/leaderboard/leaderboard_layout.h"

#include "engine/core/lists.h"
#include "engine/ui/scroll_view.h"
#include "msg/menu.h"
#include "msg/profiles.h"
#include "social/clan/clan_layout.h"
#include "social/leaderboard/boards.h"
#include "social/leaderboard/leaderboard_row.h"
#include "social/tabbed_window.h"
#include "ui/dialogs/dialog_layout.h"
#include "ui/pictures.h"
#include "ui/widgets/tab_button.h"

namespace {

using kit::Mirrored;

constexpr float kRowWidth = 700;
constexpr float kViewHeight = 540;
// Local to a row's own centre. The list row's button and panel and the own row's panel use it, so
// a change of height in LeaderboardRow reaches all of them.
constexpr kit::Place kWholeRow{0, 0, kRowWidth, LeaderboardRow::kHeight};

// Puts the component on root but draws the parts on face, which may be a child of root or root
// itself. It leaves btn unset; a caller that wants a row to react to taps must set it.
LeaderboardRow& DressRow(Object& root, Object& face) {
    root.Anchored(Anchor::Top).Pivoted(Anchor::Top).Sized(kRowWidth, LeaderboardRow::kHeight);
    auto& row = root.Add<LeaderboardRow>();
    row.txtRank = kit::Title(face, Mirrored({306, 1, 68, 44}), {}, 26);
    for (int i = 0; i < Count(row.medals); ++i) {
        // The three medals share the place of the rank number and start hidden. SetRank later
        // shows one of them or the number. Index 0 takes picture 1, so medals[i] stands for rank i
        // + 1.
        row.medals[i] =
            kit::Picture(face, LeaderboardMedalPicture(i + 1), Mirrored({306, 1, 50, 58})).object().Hidden();
    }
    row.imgFlag = kit::Picture(face, ClanFlagPicture(0), Mirrored({244, 1, 42, 48}));
    row.txtName = kit::Note(face, Mirrored({27, 13, 370, 34}), {}, 22, kit::Align::Start);
    row.txtClanName = kit::Note(face, Mirrored({27, -14, 370, 26}), {}, 16, kit::Align::Start);
    row.txtTrophy = kit::Counter(face, "icons/trophy", Mirrored({-252, 2, 140, 38})).text;
    return row;
}

void BuildRow(Object& root) {
    root.name = "leader";
    Button& button = kit::BareButton(root, "btn", kWholeRow);
    kit::Panel(kit::FaceOf(button), "kit/row", kWholeRow);
    // The parts go on the button's face, while the component sits on the row's root.
    DressRow(root, kit::FaceOf(button)).btn = button;
}

LeaderboardRow& AddOwnRow(Object& view) {
    // DressRow anchors the row by its top edge, so y is 65 - 540 = -475 and the bottom edge lands
    // at -540, the lower edge of the view.
    Object& root = view.AddChild("ownRow").At(0, LeaderboardRow::kHeight - kViewHeight);
    // The panel takes taps itself, so that a tap on this row does not reach a list row that has
    // scrolled beneath it.
    kit::Panel(root, kit::Surface("button", Tone::Gold), kWholeRow).takesTaps = true;
    // Root and face are the same object and btn stays unset, so this row has to be filled with
    // Show and SetRank; Initial needs a button.
    return DressRow(root, root);
}

void AddList(BoardPanel& board, float x, float width) {
    Object& well = kit::Panel(board.object(), "kit/inset", Mirrored({x, 0, width, 560})).object();
    // Both boards pass a width of 724: the view is then 714 wide, which leaves 14 beside a row of
    // 700.
    board.scrollRect = kit::ScrollArea(well, {0, 0, width - 10, kViewHeight});
    // The spinner hangs on the well and not in the scrolled content, so it keeps its place while
    // the list moves or is rebuilt.
    board.loadingObject = kit::Spinner(well, {0, 0, 80, 80});
}

void AddPodium(Object& side, LeaderBoardPanelController& board) {
    struct Stand {
        float x;
        float height;
        Tone tone;
    };
    // In order of rank: the first stands in the middle and highest, the second and third on either
    // side. Centres 128 apart with tiles 126 wide leave a gap of 2.
    constexpr Stand kStands[] = {{0, 84, Tone::Gold}, {-128, 64, Tone::Neutral}, {128, 50, Tone::Danger}};
    constexpr float kFloor = -122;

    Object& stage = kit::Panel(side, "kit/night", {0, 148, 404, 264}).object();
    kit::Rays(stage, {0, 20, 210, 210});
    kit::Title(stage, {0, 106, 380, 38}, msg::LastSeasonWinners, 22);
    for (int i = 0; i < Count(kStands); ++i) {
        const auto [x, height, tone] = kStands[i];
        // Tiles are placed by their centre, so all stand on the same floor. For the first: top is
        // -122 + 84 = -38, the tile's centre -80, the name at -20 and the medal at 36.
        const float top = kFloor + height;
        kit::Tile(stage, tone, {x, kFloor + height / 2, 126, height});
        Object& medal = kit::Picture(stage, LeaderboardMedalPicture(i + 1), {x, top + 74, 66, 77}).object();
        // Each medal gets a different last value (1.6, 1.9, 2.2), so the three do not bob in step.
        kit::Animate(medal, kit::Bob(medal, {0, 3}, 1.6f + 0.3f * i));
        board.winners[i] = {kit::Title(stage, {x, top + 18, 124, 32}, {}, 19),
                            kit::Amount(stage, "icons/trophy", {x, kFloor + height / 2 + 3, 112, 28}).text};
    }
}

void AddSeason(Object& side, LeaderBoardPanelController& board) {
    kit::Note(side, Mirrored({104, -14, 184, 36}), msg::SeasonEndsIn, 20, kit::Align::Start);
    board.txtResetTime = kit::Counter(side, "icons/clock", Mirrored({-100, -14, 196, 38})).text;

    Object& gifts = kit::Panel(side, "kit/inset", {0, -138, 404, 192}).object();
    kit::Note(gifts, {0, 72, 300, 32}, msg::SeasonGiftsTitle, 20);
    board.btnResetGifts = kit::BareButton(gifts, "btnResetGifts", Mirrored({-174, 72, 48, 48}));
    // The icon goes on the face of the button, so btnResetGifts must be assigned before this line
    // dereferences it.
    kit::Picture(kit::FaceOf(*board.btnResetGifts), "icons/info", {0, 0, 38, 38});
    // txtGems[i] is the amount for the band ranks[i]. The bands follow the order of the gift
    // fields in C_ResetGift, so a change to the bands has to be made in both.
    const std::string ranks[] = {Text(msg::RankNumber, 1),     Text(msg::RankNumber, 2),
                                 Text(msg::RankNumber, 3),     Text(msg::RankSpan, 4, 10),
                                 Text(msg::RankSpan, 11, 100), Text(msg::RankSpan, 101, 1000)};
    // Three cells of 126 with gaps of 4 take 386 of the 390 in width, and two rows of 68 take
    // exactly 140. A seventh band would not fit.
    Object& grid = kit::Grid(gifts, {0, -18, 390, 140}, 3, {126, 68}, 4);
    for (int i = 0; i < Count(ranks); ++i) {
        Object& cell = kit::Panel(grid, "kit/row", {0, 0, 126, 68}).object();
        kit::Note(cell, {0, 17, 114, 26}, ranks[i], 16);
        board.txtGems[i] = kit::Amount(cell, "icons/gem", {0, -11, 114, 30}).text;
    }
    board.txtResetTrophyThreshold = kit::Paragraph(side, {0, -260, 400, 46}, {}, 17);
}

void AddClanBanner(Object& stage) {
    kit::Rays(stage, {0, 90, 380, 380});
    for (const auto& [flag, x] : {std::pair{3, -120.f}, {8, 120.f}}) {
        Object& banner = kit::Picture(stage, ClanFlagPicture(flag), {x, 30, 112, 128}).object();
        // The sign of x carries over: -120 gives -4 and 120 gives 4, so the two flags sway in
        // opposite ways.
        kit::Animate(banner, kit::Sway(banner, x / 30));
    }
    Object& cup = kit::Picture(stage, "icons/trophy", {0, 100, 150, 150}).object();
    kit::Animate(cup, kit::Bob(cup));
    kit::Ribbon(stage, Tone::Danger, {0, -84, 380, 70}, msg::TopClans);
    kit::Paragraph(stage, {0, -190, 360, 120}, msg::ClanScoreRule, 22).color = palette::Mist;
}

}  // namespace

void BuildDialogLeaderboard(Object& root) {
    const auto window =
        AddTabbedWindow(root, Tone::Primary, {"tabPlayers", msg::TopPlayers}, {"tabClans", msg::TopClans});
    AddDialog(root, window.parts);
    auto& players = kit::Page(window.parts.body, "playersBoard").Add<LeaderBoardPanelController>();
    // The clans' page starts hidden, so the dialog opens with the players' board in view.
    auto& clans = kit::Page(window.parts.body, "clansBoard").Hidden().Add<ClanLeaderboard>();

    players.tab = window.first;
    // Each board refers to the other, so both are created before either is wired.
    players.otherBoard = clans;
    players.rowTemplate = BuildRow;
    // List and side column fill the page evenly: 207 with a width of 724 spans -155 to 569, and
    // -367 with a width of 404 spans -569 to -165, a gap of 10.
    AddList(players, 207, kRowWidth + 24);
    // Needs the scrollRect that AddList has just set. The row hangs on the view itself, so it
    // stays in place while the list scrolls.
    players.myleaderboardRow = AddOwnRow(players.scrollRect->object());
    Object& side = kit::Box(players.object(), "season", Mirrored({-367, 0}));
    AddPodium(side, players);
    AddSeason(side, players);

    clans.tab = window.second;
    clans.otherBoard = players;
    clans.rowTemplate = [](Object& row) { BuildClanRow(row, {kRowWidth, 82}); };
    AddList(clans, 207, kRowWidth + 24);
    AddClanBanner(kit::Panel(clans.object(), "kit/night", Mirrored({-367, 0, 404, 560})).object());
}
