/*
 * Builds the object trees of the own profile dialog and of the one for other players. AddSheet
 * lays out what they share, namely identity, figures and medals, and stores the widgets in the
 * fields of their common base, ProfileSheet. The own profile adds tabs, a strip of avatars and the
 * friends' panel. Avatar tiles are not built with the dialog: BuildAvatarTile is handed over as a
 * template and run for each avatar once the profile is there.
 */
#include "social/profile/profile_layout.h"

#include "engine/core/lists.h"
#include "engine/ui/scroll_view.h"
#include "msg/common.h"
#include "msg/profiles.h"
#include "progression/referral/referral_layout.h"
#include "progression/referral/referral_panel.h"
#include "social/profile/avatar_tile.h"
#include "social/profile/dialog_profile.h"
#include "social/profile/medal.h"
#include "social/profile/medal_layout.h"
#include "social/profile/other_profile.h"
#include "social/tabbed_window.h"
#include "ui/dialogs/dialog_layout.h"
#include "ui/pictures.h"
#include "ui/widgets/tab_button.h"

namespace {

using kit::Mirrored;

// The guest picture, flag 0 and empty texts are what shows until the dialog puts in real values.
void AddIdentity(Object& parent, ProfileSheet& sheet) {
    Object& card = kit::Panel(parent, "kit/night", Mirrored({375, 0, 384, 304})).object();
    kit::Rays(card, {0, 62, 180, 180}, palette::Sky);
    kit::Glow(card, {0, 62, 300, 180}, palette::Sky);
    sheet.imgAvatar = kit::Picture(card, GuestPicture(), {0, 66, 140, 140});
    Object& star = kit::Picture(card, "icons/xp", Mirrored({72, 16, 66, 66})).object();
    // The level hangs on the star, so its place is relative to the star and moves with it.
    sheet.txtExpLevel = kit::Title(star, {0, -3, 44, 36}, {}, 22);
    sheet.txtName = kit::Title(card, {0, -34, 350, 46}, {}, 30);

    sheet.imgFlag = kit::Picture(card, ClanFlagPicture(0), Mirrored({-132, 84, 74, 84}));
    sheet.txtClanName = kit::Title(card, {0, -74, 350, 36}, {}, 22);
    sheet.txtClanName->color = palette::Yellow;

    Object& code = kit::Panel(card, "kit/well", {0, -118, 340, 42}).object();
    kit::Note(code, Mirrored({84, 0, 140, 34}), msg::PlayerCode, 19, kit::Align::Start).color = palette::Mist;
    sheet.txtDisplayId = kit::Title(code, Mirrored({-68, 0, 172, 36}), {}, 21, kit::Align::End);
}

// Returns the label for the value, still empty; the name above it is fixed. The cell's size has to
// match the one given to the grid in AddFigures.
Label& AddFigure(Object& grid, const Sprite& icon, MessageId name) {
    Object& cell = kit::Panel(grid, "kit/row", {0, 0, 242, 76}).object();
    kit::Picture(cell, icon, Mirrored({84, 2, 52, 52}));
    kit::Note(cell, Mirrored({-30, 19, 162, 28}), name, 18, kit::Align::Start).color = palette::Tan;
    return kit::Note(cell, Mirrored({-30, -11, 162, 38}), {}, 28, kit::Align::Start);
}

void AddFigures(Object& parent, ProfileSheet& sheet) {
    // Three cells of 242 with gaps of 6 take 738 of 740, and two rows of 76 take exactly 158. The
    // order of the calls sets the cells, so best trophies, the fourth, comes under trophies, the
    // first.
    Object& grid = kit::Grid(parent, Mirrored({-197, 73, 740, 158}), 3, {242, 76}, 6);
    sheet.txtTrophy = AddFigure(grid, "icons/trophy", msg::Trophies);
    sheet.txtWins = AddFigure(grid, "icons/swords", msg::ProfileWins);
    sheet.txtWinSeries = AddFigure(grid, "icons/speed", msg::ProfileStreak);
    sheet.txtMaxTrophy = AddFigure(grid, "icons/crown", msg::ProfileBestTrophies);
    sheet.txtWin3Star = AddFigure(grid, "icons/star", msg::ProfileThreeStarWins);
    sheet.txtWinSeriesMax = AddFigure(grid, "icons/rage", msg::ProfileBestStreak);
}

void AddMedals(Object& parent, ProfileSheet& sheet) {
    Object& podium = kit::Panel(parent, "kit/inset", Mirrored({51, -82, 242, 140})).object();
    kit::Note(podium, {0, 49, 220, 28}, msg::SeasonMedals, 18);
    for (int i = 0; i < Count(sheet.leaderboardMedals); ++i) {
        // Ranks 1, 2 and 3 get x = 74, 0 and -74 before mirroring; a width of 70 leaves gaps of 4.
        sheet.leaderboardMedals[i] = AddLeaderboardMedal(podium, i + 1, Mirrored({74.f - 74 * i, -8, 70, 82}));
    }
    Object& shelf = kit::Panel(parent, "kit/inset", Mirrored({-321, -82, 490, 140})).object();
    // The grid does the arranging, so every medal gets the same place. Twelve families fill two
    // rows of six: 6 * 76 + 5 = 461 of 470 in width and 2 * 62 + 1 = 125 of 126 in height.
    sheet.achivementMedals = AddAchievementMedals(kit::Grid(shelf, {0, 0, 470, 126}, 6, {76, 62}, 1), {0, 0, 54, 62});
}

// 1140 by 304.
void AddSheet(Object& parent, float y, ProfileSheet& sheet) {
    // The parts are cut to fit this box. Figures span -6 to 152 in height and medals -152 to -12,
    // which together take the full 304 beside the identity card.
    Object& root = kit::Box(parent, "standing", {0, y, 1140, 304});
    AddIdentity(root, sheet);
    AddFigures(root, sheet);
    AddMedals(root, sheet);
}

void BuildAvatarTile(Object& root) {
    // With the pivot at the middle of the left edge, the dialog can place tile i at i times the
    // cell's width.
    root.Anchored(Anchor::TopLeft).Pivoted(Anchor::Left).Sized(DialogProfile::kTileCell);
    auto& tile = root.Add<SelectAvatarButton>();
    // The face is 166 wide in a cell of 180, which leaves 14 between neighbours.
    tile.btn = kit::BareButton(root, "btn", {0, 0, 166, 214});
    Object& face = kit::FaceOf(*tile.btn);
    kit::Tile(face, Tone::Primary, {0, 0, 166, 214});
    kit::Note(face, {0, -66, 144, 40}, msg::Select, 22).color = palette::White;

    // This sign and the buy panel are as large as the tile and cover its Select text when shown.
    // FrameStep switches the sign, ShowOwnership the panel.
    tile.SelectedSign = kit::Tile(face, Tone::Confirm, {0, 0, 166, 214}).object().Hidden();
    kit::Title(*tile.SelectedSign, {0, -66, 144, 40}, msg::Selected, 22);
    kit::Animate(*tile.SelectedSign, kit::Punch(*tile.SelectedSign, 0.08f));

    tile.buyPanel = kit::Tile(face, Tone::Dark, {0, 0, 166, 214}).object();
    tile.txtPrice = kit::Amount(*tile.buyPanel, "icons/gem", {0, -67, 140, 40}).text;
    // Added after the three tiles, so that the face stays in view whichever of them is shown.
    tile.avatar = kit::Picture(face, GuestPicture(), {0, 26, 140, 140});
    tile.buyPanelP2 = kit::Picture(face, "icons/lock", {56, 82, 44, 44}).object();
}

}  // namespace

void BuildDialogProfile(Object& root) {
    const auto window =
        AddTabbedWindow(root, Tone::Primary, {"tabProfile", msg::ProfileTitle}, {"tabFriends", msg::InviteFriendsTab});
    auto& dialog = AddDialog<DialogProfile>(root, window.parts);
    dialog.tabButtonProfile = window.first;
    dialog.tabButtonReferralFriends = window.second;
    const auto badge = kit::Badge(window.second.object(), Tone::Danger, Mirrored({-134, 18, 38, 38}));
    // The badge starts hidden, and ShowReferralFriendNotifications decides later what it shows.
    dialog.ReferralFriendNotification = {badge.root.Hidden(), badge.text};

    Object& page = kit::Page(window.parts.body, "profilePanel");
    dialog.objProfilePanel = page;
    // Sheet and strip share the page: the sheet spans -24 to 280 and the strip -280 to -32.
    AddSheet(page, 128, dialog);
    Object& strip = kit::Panel(page, "kit/inset", {0, -156, 1136, 248}).object();
    // As high as one tile and 1120 wide, so about six tiles show at a time.
    dialog.avatarsScrollRect = kit::ScrollArea(strip, {0, 2, 1120, DialogProfile::kTileCell.y}, true);
    // Kept outside the scrolled content, whose children CreateAvatarButtons destroys.
    dialog.loading = kit::Spinner(strip, {0, 0, 72, 72});
    dialog.SelectAvatarButtonPrefab = BuildAvatarTile;

    dialog.friendsPanel = AddReferralPanel(window.parts.body);
}

void BuildDialogOtherProfile(Object& root) {
    const auto window =
        kit::Window(root, {1200, 426}, {.title = msg::OtherProfileTitle, .tone = Tone::Special, .footer = false});
    auto& dialog = AddDialog<DialogProfileOtherPlayers>(root, window);
    AddSheet(window.body, 0, dialog);
    // The spinner hangs on the name label, so AddSheet must have set txtName first.
    dialog.loading = kit::Spinner(dialog.txtName->object(), {0, -14, 56, 56});
}
