#pragma once

#include <gmock/gmock.h>

#include "battle/field/tank/tank_controller.h"
#include "battle/flow/hand/card_hand.h"
#include "battle/flow/hud/players/player_panel.h"
#include "core/scene_names.h"
#include "core/state/shared_info.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "tools/harness/battle_pilot.h"
#include "tutorial/tutorial_manager.h"

// A battle that the server has not set up, so that the test can play the server's part.
class StagedBattleTest : public testing::Test {
protected:
    static constexpr int kFlatMap = 41;
    static constexpr int kPlainShell = 5;
    static constexpr const char* kRival = "RIVAL";

    StagedBattleTest() {
        game.SignIn();
        TutorialManager::SetStep(step::Finished, 0);
        BattlePilot::PackDeck({kPlainShell, 12, 20, 33, 3, 14});

        me = SharedInfo::playerInfo.PlayerID;
        setUp.MapId = kFlatMap;
        setUp.players[0].Id = me;
        setUp.players[1].Id = kRival;
        for (C_PlayerState& participant : setUp.players) {
            participant.Health = 3000;
            participant.TankId = participant.TankLevel = participant.PositionIndex = 1;
        }
    }

    void Open() {
        Scenes::Load(SceneName::Battle);
        game.Wait(0.5f);
    }

    // From here on the real server hears nothing but the link's own pings.
    void TakeOverFromServer() {
        game.wire().lose = [](const WireMessage& message) {
            return message.name != "SendPing" && message.name != "getPong";
        };
    }

    // "@me" in the payload stands for the player's id.
    void Answer(const std::string& event, const std::string& payload = "{}") {
        game.wire().Push(event, Json::Parse(ReplaceAll(payload, "@me", me)));
        game.Wait(0.1f);
    }

    // Waits for the game to send that request once more, and gives its payload.
    Json Await(const std::string& request) {
        const int before = game.wire().CountSent(request);
        if (!game.WaitFor([&] { return game.wire().CountSent(request) > before; }))
            throw std::runtime_error("no " + request);
        const auto& sent = game.wire().sent;
        return std::find_if(sent.rbegin(), sent.rend(), [&](const auto& message) { return message.name == request; })
            ->payload;
    }

    GameStatus Phase() const { return pilot.battle().gameStatus(); }
    BattleDeckManager& hand() const { return *pilot.battle().deckManager; }

    Harness game;
    BattlePilot pilot{game};
    BattleDatas& setUp = SharedInfo::battleData;
    std::string me;
};
