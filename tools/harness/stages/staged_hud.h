/*
 * Builds the battle's panels, hand, versus screen and result screen on a harness stage and fills
 * them with fixed data. Building comes first, because seating the players and dealing the cards
 * both write through the references that it sets. The player data also goes into the shared game
 * state, where it stays for other code to read. Nothing runs a battle, so every later change on
 * the screen is up to the caller.
 */
#pragma once

#include "battle/flow/hand/card_hand.h"
#include "battle/flow/hand/hand_layout.h"
#include "battle/flow/hud/players/panels_layout.h"
#include "battle/flow/hud/players/player_panel.h"
#include "battle/flow/hud/versus_screen.h"
#include "battle/flow/result/result_layout.h"
#include "battle/flow/result/result_screen.h"
#include "core/state/shared_info.h"
#include "menu/bars/resource_bar.h"
#include "tools/harness/harness.h"
#include "tutorial/tutorial_manager.h"
#include "ui/kit/surfaces.h"

// The battle's HUD with two made-up players and no battle behind it, for tests and tours to write into.
struct StagedHud {
    static constexpr int kHealth = 3000;

    explicit StagedHud(Harness& game, const std::vector<int>& deck = {}, int handSize = 3) {
        game.Stage([this](Object& root) { Build(root); });
        // The bar is present only in some set-ups, so its absence is accepted.
        if (ResourceBarController::instance) ResourceBarController::instance->Hide();
        TutorialManager::SetStep(step::Finished, 0);
        SeatPlayers();
        Deal(deck, handSize);
    }

    Ref<BattleDeckManager> hand;
    Ref<HealthBarController> own, enemy;
    Ref<StartBattleCanvas1vs1> versus;
    Ref<BattleResultController> result;

private:
    void Build(Object& root) {
        Object& screen = kit::Screen(root, "hud");
        kit::Backdrop(screen);
        const PlayerPanels panels = AddPlayerPanels(screen);
        own = panels.team1;
        enemy = panels.team2;
        hand = AddHand(screen);
        versus = AddVersusScreen(root);
        result = AddResultScreen(root);
    }

    void SeatPlayers() {
        auto& players = SharedInfo::battleData.players;
        // The rows differ in what they fill in: the first has a clan with gold and bronze medals,
        // the second no clan, a silver medal and a run of wins. Fields left out keep their
        // defaults. The first row must stay the player's own, since its id becomes the PlayerID
        // below.
        players = {
            {.DisplayName = "سردار آهنین",
             .TankId = 1,
             .TankLevel = 8,
             .Team = 1,
             .Id = "own",
             .Avatar = 5,
             .Trophy = 1240,
             .ClanName = "شیران البرز",
             .ClanFlag = 3,
             .GoldMedal = 2,
             .BronzeMedal = 1,
             .achivementMedals = {"W_100", "W_10", "unheard of"}},
            {.DisplayName = "Captain Rex",
             .TankId = 3,
             .TankLevel = 4,
             .Team = 2,
             .Id = "enemy",
             .Avatar = 12,
             .Trophy = 1187,
             .WinnerSerise = 4,
             .WinsCount = 212,
             .SilverMedal = 3,
             .achivementMedals = {"S_1500", "A_2", "DT_75"}},
        };
        SharedInfo::battleData.team = 1;
        SharedInfo::playerInfo.PlayerID = players[0].Id;
        for (const C_PlayerState& player : players) {
            const bool opponent = player.Team == 2;
            (opponent ? enemy : own)
                ->Init(player.DisplayName, kHealth, player.Avatar - 1, opponent, player.Id, opponent, player);
        }
        own->ClickChat.Bind(own.get(), &HealthBarController::ShowMessage);
    }

    // Each card is entered twice, as a bullet of the battle and as an ammo the player owns at
    // level 1. An empty deck still sets up a hand of the given size.
    void Deal(const std::vector<int>& deck, int handSize) {
        SharedInfo::bullets.clear();
        for (int ammoId : deck) {
            SharedInfo::bullets.emplace_back().bltID = ammoId;
            SharedInfo::playerInfo.PlayerAmmoes.push_back({.AmmoId = ammoId, .Level = 1});
        }
        hand->Initial(handSize, {}, nullptr);
        // The hand starts out disabled; a caller who wants to play cards has to enable it.
        hand->Disable();
    }
};
