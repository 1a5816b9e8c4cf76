#include "core/state/shared_info.h"
#include "tools/harness/battle_pilot.h"
#include "tools/tours/tour.h"

namespace {

void PlayBattle(Tourist& game) {
    game.SignIn();
    BattlePilot pilot(game);
    pilot.Join({.adjust = [](BattleDatas& battle) {
        for (C_PlayerState& participant : battle.players) participant.Health *= participant.IsAI ? 0.3f : 3;
    }});
    pilot.Until(GameStatus::Starting);
    game.Shot("versus", 2);
    game.Shot("entrance", 2.4f);
    pilot.Until(GameStatus::Move);
    game.Shot("first-turn");
    pilot.Drive(1, 1.2f);
    game.Shot("move");
    game.Back();
    game.Shot("surrender");
    game.Tap("btnFightOn");

    pilot.Until(GameStatus::Target);
    game.Shot("target");
    pilot.PickCard();
    const Aim aim = pilot.BestAim();
    pilot.AimAt(aim.angle, aim.power);
    game.Shot("aimed");
    pilot.Fire();
    pilot.Until(GameStatus::Shot);
    game.Shot("shot", 1);
    game.Shot("impact", 1.8f);

    pilot.Until(GameStatus::Move);
    game.wire().holdAnswers = true;
    game.Shot("waiting", 9.5f);
    game.wire().holdAnswers = false;

    while (!pilot.IsOver()) pilot.PlayTurn();
    game.Shot("end", 0.9f);
    game.Until("tapPrompt");
    game.Shot("spoils");
    game.Tap(kCanvasSize / 2);
    game.Shot("spoils-card", 1);
    pilot.CollectSpoils();
    game.Shot("result", 3);
}

const Tour battle("battle", PlayBattle);

}  // namespace
