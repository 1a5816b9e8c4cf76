/*
 * Pictures the player's profile, the leaderboards and the invited friends. What these pages show
 * is written to the server's players and tables before the sign-in, so the game loads it as
 * ordinary data. The walks then go through the buttons, apart from two dialogs in the profile tour
 * that are opened from code. Invite makes up one friend per call for the referral tour.
 */
#include "progression/referral/dialog_invite_code.h"
#include "server/core/world.h"
#include "server/game_server.h"
#include "server/ready_accounts.h"
#include "social/profile/dialog_profile.h"
#include "social/profile/other_profile.h"
#include "tools/tours/tour.h"
#include "ui/dialogs/dialog_manager.h"

namespace {

// Creates the account first, because the transaction needs its id for both the XP and the referral
// row. The friend ends up 20 XP short of the level's last point: a lastXp of 500 gives 480.
// claimedLevel is how far the player has already taken the gifts for this friend.
void Invite(Tourist& game, const std::string& name, int level, int claimedLevel) {
    const std::string id = server::CreateBeginner(game.server(), name);
    game.server().Transact([&](server::World& world) {
        world.players.Get(id).xp = world.tables.Level(level).lastXp - 20;
        world.db.Run("INSERT INTO referrals VALUES (?, ?, ?)", {id, game.PlayerId(), claimedLevel});
    });
}

const Tour profile("profile", [](Tourist& game) {
    // The numbers have to fit together: three-star wins stay within the wins, and the streak
    // within the best streak.
    game.EditPlayer([](server::Player& player) {
        player.wins = 412;
        player.threeStarWins = 138;
        player.streak = 4;
        player.bestStreak = 17;
    });
    // Writes the claims straight into the table, so these achievements count as collected without
    // being earned in play.
    game.server().Transact([&](server::World& world) {
        for (const char* tier : {"W_100", "S_1500", "DT_5", "A_7", "TL_8", "BA_68", "MC_1000", "U_500"}) {
            world.db.Run("INSERT INTO achievement_claims VALUES (?, ?)", {game.PlayerId(), tier});
        }
    });
    game.SignIn();
    game.Wait(3);
    game.Tap("btnProfile");
    game.Shot("own");
    game.Tap("avatar2");
    game.Tap("btnAccept");
    game.Shot("bought", 1.5f);
    game.Tap(kCanvasSize / 2);
    game.Tap("tabFriends");
    game.Shot("no-friends");
    game.Back();
    game.Wait(0.5f);
    // Shows the player's own account in the dialog meant for others, which saves creating a second
    // one.
    ShowDialog<DialogProfileOtherPlayers>("DialogProfileOtherPlayers").initial(game.Player().displayId, "");
    game.Shot("other");
    game.Back();
    game.Wait(0.5f);
    const UIController& menu = *UIController::instance;
    ShowDialog<DialogInvitionCode>("DialogInvitionCode").Initial(menu.gemGift, menu.metalGift);
    game.Shot("invite-code");
});

const Tour leaderboards("leaderboards", [](Tourist& game) {
    // The high trophy count takes this account to the top of the board. Its name mixes markup,
    // quotes, wide letters and two scripts, to try the narrow columns with a difficult name.
    game.server().EditPlayer(server::CreateVeteran(game.server(), "<b>WWWWWWWW, \"سلام\": WWW"),
                             [](server::Player& player) { player.trophies = 12345; });
    game.SignIn();
    game.Wait(3);
    game.Tap("btnLeaderboard");
    game.Shot("players", 1);
    game.Tap("btnResetGifts");
    game.Shot("gift-rule");
    game.Back();
    game.Tap("leader#1");
    game.Shot("member-box");
    game.Tap("btnShowProfile");
    game.Shot("champion");
    game.Back();
    game.Tap("tabClans");
    game.Shot("clans");
});

const Tour referral(
    "referral",
    [](Tourist& game) {
        // The friends cover the different states: level 5 with gifts taken up to 3, level 8 with
        // one level left, and level 2 with nothing left to take. The four below are finished at
        // level 8, so taking the one last gift completes a fifth.
        Invite(game, "نیلوفر", 5, 3);
        Invite(game, "<b>WWWWWWWW, \"سلام\": WWW", 8, 7);
        Invite(game, "Arash", 2, 2);
        for (int i = 0; i < 4; ++i) Invite(game, "Old friend", 8, 8);
        game.SignIn();
        game.Wait(3);
        game.Tap("btnReferralFriends");
        game.Shot("friends");
        game.Tap("btnGift#1");
        game.Shot("last-gift", 0.8f);
        game.Shot("tank-ready", 2);
    },
    Account::Beginner);

}  // namespace
