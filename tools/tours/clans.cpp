/*
 * Founds a clan, brings other players to it and pictures the clan's pages and dialogs; a second
 * tour shows clans closed to a player with too little XP. The order in Walk matters. Found has to
 * finish first, because the others join by the id of the new clan, and the mate has to be accepted
 * before it chats and sends a challenge.
 */
#include "core/state/shared_info.h"
#include "tools/harness/second_player.h"
#include "tools/tours/tour.h"

namespace {

// Needs the button to be within reach on the current page and returns to that page, so calls can
// follow one another. The wait at the end gives the dialog time to go before the next tap.
void ShotDialog(Tourist& game, const char* button, const char* name) {
    game.Tap(button);
    game.Shot(name);
    game.Back();
    game.Wait(0.4f);
}

void Found(Tourist& game) {
    game.Tap("tabCreate");
    game.Tap("inputClanName");
    game.Type("جغدهای شب");
    game.Tap("inputClanDescription");
    game.Type("شب‌ها می‌جنگیم و روزها صندوق باز می‌کنیم. Everyone is welcome!");
    game.Tap("type/btnRight");
    game.Shot("clan-create");
    ShotDialog(game, "btnFlag", "clan-flags");
    ShotDialog(game, "btnSelectLocation", "clan-locations");
    game.Tap("btnCreate");
    game.Until("ClanChat");
}

void Walk(Tourist& game) {
    game.SignIn();
    game.Tap("btnClan");
    game.Shot("clan-search");
    ShotDialog(game, "btnFilters", "clan-filters");
    ShotDialog(game, "clanRow", "clan-details-outsider");
    Found(game);

    // Markup, quotes and two scripts in one name show whether the chat and the member list draw
    // such a name as plain text.
    SecondPlayer mate(game, "<b>Sam</b>, \"the\" سام");
    SecondPlayer applicant(game, "مینا");
    mate.Send("JoinClan", {{"ClanId", SharedInfo::playerClan.id}});
    game.Tap("btnAccept");
    game.Wait(0.5f);
    mate.Say("سلام! Ready for a fight? 😀");
    // A hundred wide letters without a space give the line breaking no natural place to break.
    mate.Say(std::string(100, 'W'));
    game.Tap("inputMessage");
    game.Type("خوش آمدی!\n");
    game.Wait(0.5f);
    // This request is sent after the mate was accepted and stays unanswered, so it is still open
    // when the chat is pictured.
    applicant.Send("JoinClan", {{"ClanId", SharedInfo::playerClan.id}});
    mate.Send("ClanBattle", {{"Deck", mate.Deck()}});
    game.Shot("clan-chat", 1);
    ShotDialog(game, "textRow#1", "clan-member-info");
    ShotDialog(game, "btnFriendlyBattle", "clan-no-deck");

    game.Tap("btnClanDetails");
    game.Wait(0.5f);
    ShotDialog(game, "memberRow#1", "clan-manage");
    ShotDialog(game, "DialogClanDetails/btnSettings", "clan-settings");
    ShotDialog(game, "btnBroadcast", "clan-broadcast");
    game.Back();

    // The first tap brings the notice pictured above as having no deck, and btnOK leads on to the
    // deck page. After that page is closed, the same button opens the challenge.
    for (const char* button : {"btnFriendlyBattle", "btnOK", "DeckPage/btnClose", "btnFriendlyBattle"})
        game.Tap(button);
    game.Shot("clan-challenge", 2);
}

void WalkLocked(Tourist& game) {
    game.SignIn();
    game.Wait(1);
    // The limit is worked out from the player's own XP, so it is out of reach whatever the account
    // holds: 1200 XP gives a limit of 1700. It has to follow the sign-in, which brings the
    // profile, and come before the tap.
    SharedInfo::cache.gameConfigs.CreateClanMinXPRequire = SharedInfo::profileData.XP + 500;
    game.Tap("btnClan");
    game.Shot("clan-locked");
}

const Tour kClans("clans", Walk);
const Tour kLocked("clans-locked", WalkLocked);

}  // namespace
