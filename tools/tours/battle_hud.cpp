/*
 * Pictures the battle's panels and its result screens from values set by hand on a StagedHud, with
 * no turns being played. Both tours sign in before they stage anything. WalkPanels keeps one hud
 * and changes it step by step, so a later picture still shows what earlier calls have set.
 * WalkResults stages a new hud for each outcome.
 */
#include "battle/field/tank/tank_items.h"
#include "tools/harness/stages/staged_hud.h"
#include "tools/tours/tour.h"

namespace {

void WalkPanels(Tourist& game) {
    game.SignIn();
    StagedHud hud(game, {5, 10, 12, 54, 2, 7, 27});
    const auto& players = SharedInfo::battleData.players;
    // Avatars are passed one lower than the player state holds them, so avatar 1 goes in as 0.
    hud.versus->SetAvatars(players[0].Avatar - 1, players[1].Avatar - 1, players[0].DisplayName, players[1].DisplayName,
                           players[0].Trophy, players[1].Trophy, 1, players[0], players[1]);
    hud.versus->Show();
    hud.hand->ArrnageDeck(4);
    game.Shot("battle_versus", 1.4f);

    hud.own->SetHealth(2200);
    hud.enemy->SetHealth(800);
    hud.own->ShowStar(true, false, false, true);
    hud.enemy->SetSurrenderValue(1);
    hud.enemy->SetEffectiveBullets({{1, LockType::Poison, 3}, {2, LockType::Shot, 1}});
    game.Wait(4);
    // Uses up the selected ammo and then adds a card, so the hand has to be dealt by ArrnageDeck
    // before this point.
    hud.hand->UseAmmo(hud.hand->SelectedAmmoId);
    hud.hand->AddAnotherCard(-1, 0);
    hud.hand->SetRage(820);
    hud.hand->Enable();
    hud.enemy->ShowMessage(5);
    game.Tap("panel1/btnAvatar");
    game.Shot("battle_chat", 1);
    game.Tap("btnChat0");
    game.Tap("panel2/btnAvatar");
    game.Shot("battle_profile");
}

void WalkResults(Tourist& game) {
    game.SignIn();
    // Fields left out take their default values: the defeat names no chest and no metal, and the
    // draw no chest and no trophies.
    const std::pair<std::string, C_GameResult> outcomes[] = {
        {"victory", {.WinnerTeam = 1, .Cup = 2, .ChestType = ChestType::WarPack, .Trophy = 31, .MetalReward = 120}},
        {"defeat", {.WinnerTeam = 2, .Cup = 0, .Trophy = -18}},
        {"draw", {.WinnerTeam = 0, .Cup = 1, .MetalReward = 20}},
    };
    for (const auto& [name, result] : outcomes) {
        // The hud is a temporary that ends with this statement, so the pictures and the tap below
        // happen after its destructor has run.
        StagedHud(game).result->ShowResult(result);
        game.Shot("battle_" + name, 3.5f);
        game.Tap("btnSkip");
        game.Shot("battle_" + name + "_rewards", 2);
    }
}

const Tour panels("battle-panels", WalkPanels);
const Tour results("battle-results", WalkResults);

}  // namespace
