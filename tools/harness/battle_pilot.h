#pragma once

#include <functional>
#include <vector>

#include "battle/flow/battle_controller.h"
#include "battle/flow/bot/aim_search.h"
#include "tools/harness/harness.h"

struct BattleDatas;

struct BattlePlan {
    std::vector<int> deck = {5, 10, 12, 54, 2, 7};
    // Changes what the server set up, on this device only: another map, a weaker enemy.
    std::function<void(BattleDatas&)> adjust = {};
};

// Plays battles as a competent player would, with nothing but the pointer.
class BattlePilot {
public:
    explicit BattlePilot(Harness& game) : game_(game) {}

    // Makes that the deck of the next battle, whether the player owns its ammo or not.
    static void PackDeck(const std::vector<int>& deck);
    // Asks the server for a battle and opens it, from the main menu, without the way through the deck screen. A battle
    // that the harness stages is fought with its hand.
    void Join(const BattlePlan& plan = {});

    InputManager& battle() const { return *InputManager::instance; }
    TankController& own() const { return *battle().player; }
    TankController& enemy() const { return *battle().Bots.at(0); }
    bool IsOver() const;
    // Tells whether the phase came, rather than the end of the battle. Throws when neither does.
    bool Until(GameStatus phase);

    // Holds the joystick to one side: -1 is left and 1 is right.
    void Drive(int side, float seconds);
    // Taps the card of that ammo; without one, the card in the hand that is likeliest to hurt.
    void PickCard(std::optional<int> ammoId = {});
    // An aim that hits with the selected card, as far as one can tell beforehand.
    Aim BestAim() const;
    void AimAt(float angle, float power);
    void Fire();

    // In the Target phase: card, aim and fire.
    void Shoot();
    // From wherever the turn stands until its shots are in the air: a short drive, then `Shoot`.
    void PlayTurn();
    // Plays on until the battle is over, and collects its spoils.
    void PlayToResult();
    // From the end of the battle to the result screen.
    void CollectSpoils();
    // From the result screen to the main menu.
    void LeaveResult();

private:
    int BestCard() const;

    Harness& game_;
};
