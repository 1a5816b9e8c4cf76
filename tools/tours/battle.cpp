/*
 * Plays real battles through a BattlePilot and takes pictures along the way. One tour follows a
 * single battle from the versus screen to the spoils and the result; the other joins a battle at
 * several trophy counts to show the arenas. Control passes back and forth between the pilot, which
 * waits for a game status or plays a turn, and the Tourist, which taps and takes the pictures. A
 * picture that belongs to a phase has to come after the wait for that phase.
 */
#include "core/scene_names.h"
#include "core/state/shared_info.h"
#include "server/players/player.h"
#include "tools/harness/battle_pilot.h"
#include "tools/tours/tour.h"

namespace {

void PlayBattle(Tourist& game) {
    game.SignIn();
    BattlePilot pilot(game);
    pilot.Join({.adjust = [](BattleDatas& battle) {
        // Shortens the battle but keeps the player in it: at a Health of 1000, an AI goes down to
        // 300 and anyone else up to 3000.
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
    // Holding the answers back keeps the game in its waiting state for the 9.5 seconds before the
    // picture. They have to flow again before the loop below, which plays on until the battle is
    // over.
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

// The second turn of a battle in each arena, while aiming and under fire.
void FightInEveryArena(Tourist& game) {
    game.SignIn();
    BattlePilot pilot(game);
    for (const int trophies : {100, 400, 800, 1200, 1800, 2500, 3500}) {
        // The trophies are changed before Join so that they count for the battle being joined. The
        // arena number is then read back from the battle data, so the picture names follow the
        // arena that was really given.
        game.EditPlayer([trophies](server::Player& player) { player.trophies = trophies; });
        pilot.Join({.deck = {5, 7, 10, 31, 32, 67}});
        const std::string arena = "arena" + std::to_string(SharedInfo::battleData.BackgroundId);
        pilot.PlayTurn();
        pilot.Until(GameStatus::Target);
        game.Shot(arena + "-aim", 2.5f);
        pilot.PlayTurn();
        game.Shot(arena + "-fire", 2);
        // The next round edits the player and joins again, so the battle is left and the main menu
        // awaited first.
        pilot.battle().ExitBattle();
        game.Until(SceneName::MainMenu);
    }
}

const Tour arenaBattles("battle-arenas", FightInEveryArena, Account::Veteran, Tour::Takes::OneLanguage);
const Tour battle("battle", PlayBattle);

}  // namespace
