#pragma once

#include "net/player_terms.h"

// The tutorial's steps, in the order they are played. The server keeps the player's step as this number.
namespace step {

inline constexpr int Unknown = 0;          // until the player's record arrives
inline constexpr int FirstBattle = 10;     // fought before the account exists
inline constexpr int BuildGarage = 20;     // the garage building is finished
inline constexpr int ChooseTank = 30;      // the first visit to the garage
inline constexpr int MovementBattle = 40;  // the deck, the timers and the joystick
inline constexpr int FirstChest = 50;
inline constexpr int RageBattle = 60;
inline constexpr int SecondChest = 70;
inline constexpr int AmmoUpgrade = 75;
inline constexpr int LastBattle = 80;
inline constexpr int ThirdChest = 85;
inline constexpr int MetalCollector = 87;
inline constexpr int Completion = terms::kTutorialCompletionStep;  // the farewell and its gift
inline constexpr int Finished = terms::kTutorialFinishedStep;

// What the server sends for an account that has no tutorial at all.
inline constexpr int None = -1;

}  // namespace step

// A moment of the tutorial: a step and one of its sub-steps, each a row of the step table. Screens count some steps
// on past the table's last row, and those moments show nothing of the tutorial's own.
struct Moment {
    int step = step::Unknown;
    int subStep = 0;

    friend constexpr bool operator==(Moment, Moment) = default;
};

// The moments that the screens wait for or move to, in the order they are played.
namespace moment {

// The first battle
inline constexpr Moment FirstBattleBegins{step::FirstBattle, 0};
inline constexpr Moment Entrance{step::FirstBattle, 3};  // the tanks roll in
inline constexpr Moment AimingLesson{step::FirstBattle, 4};
inline constexpr Moment CardLesson{step::FirstBattle, 5};
inline constexpr Moment FireLesson{step::FirstBattle, 6};
inline constexpr Moment FirstShot{step::FirstBattle, 7};
inline constexpr Moment FirstVictory{step::FirstBattle, 9};  // the ally's words, then the tanks blow up
inline constexpr Moment SignUp{step::FirstBattle, 11};       // past the table

// The garage
inline constexpr Moment GarageCircled{step::BuildGarage, 1};
inline constexpr Moment GarageWelcome{step::ChooseTank, 1};
inline constexpr Moment PickTank{step::ChooseTank, 2};
inline constexpr Moment GarageGoBack{step::ChooseTank, 3};
inline constexpr Moment GarageLeaving{step::ChooseTank, 4};
inline constexpr Moment AwaitingTankChoice{step::ChooseTank, 6};  // past the table

// The movement battle, from its deck on
inline constexpr Moment MovementBattleButton{step::MovementBattle, 1};
inline constexpr Moment DeckTour{step::MovementBattle, 2};
inline constexpr Moment LoadLessonCard{step::MovementBattle, 3};
inline constexpr Moment StartFirstBattle{step::MovementBattle, 4};
inline constexpr Moment MovementBattleBegins{step::MovementBattle, 5};
inline constexpr Moment Driving{step::MovementBattle, 8};    // after the timer and the joystick are explained
inline constexpr Moment Fighting{step::MovementBattle, 10};  // after the shot's timer is explained
inline constexpr Moment MovementBattleOver{step::MovementBattle, 11};

// The first chest's battle against a bot that may stand still
inline constexpr Moment BotStandsStill{step::FirstChest, 10};   // past the table
inline constexpr Moment FirstChestPlayed{step::FirstChest, 5};  // past the table: the chest has been opened

// The rage battle
inline constexpr Moment RageBattleButton{step::RageBattle, 1};
inline constexpr Moment StartRageBattle{step::RageBattle, 2};
inline constexpr Moment RageEnemySpeaks{step::RageBattle, 4};
inline constexpr Moment RageBattleBegins{step::RageBattle, 5};
inline constexpr Moment RageLesson{step::RageBattle, 7};
inline constexpr Moment RageBattleWon{step::RageBattle, 8};  // the enemy's parting words
inline constexpr Moment RageBattleWonSaid{step::RageBattle, 9};
inline constexpr Moment RageBattleLost{step::RageBattle, 10};  // the enemy's parting words
inline constexpr Moment RageBattleOver{step::RageBattle, 11};  // also once the words of a loss are said

// The ammo upgrade, in the deck screen and its dialog
inline constexpr Moment UpgradeBattleButton{step::AmmoUpgrade, 0};
inline constexpr Moment UpgradeDeck{step::AmmoUpgrade, 1};
inline constexpr Moment ChooseUpgradeCard{step::AmmoUpgrade, 2};
inline constexpr Moment PointAtUpgrade{step::AmmoUpgrade, 3};

// The ammo shop and the last battle
inline constexpr Moment LastBattleButton{step::LastBattle, 0};
inline constexpr Moment AmmoShopOpens{step::LastBattle, 2};  // also where a battle left early returns to
inline constexpr Moment AmmoShopCard{step::LastBattle, 4};   // past the table, like the shop's moments below
inline constexpr Moment AmmoShopBuying{step::LastBattle, 5};
inline constexpr Moment AmmoShopDone{step::LastBattle, 7};

// The metal collector and the farewell
inline constexpr Moment CollectorCircled{step::MetalCollector, 0};
inline constexpr Moment CollectorBuilt{step::MetalCollector, 1};
inline constexpr Moment Farewell{step::Completion, 3};  // past the table

}  // namespace moment
