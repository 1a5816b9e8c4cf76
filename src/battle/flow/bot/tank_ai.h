#pragma once

#include <optional>
#include <vector>

#include "battle/flow/bot/aim_search.h"
#include "engine/scene/component.h"

class TankController;

// The bot. Every tank carries one, and the tank calls on it when the battle has marked that tank as bot-driven: it
// drives to a safe spot, picks a card from a deck of its own and aims, the worse the fewer trophies its enemy has.
class TankAI final : public Component {
public:
    void Move(int turnNumer);
    // Sets the power at once and turns the cannon; then the tank's `AIBulletId` and `AIAimCompleted` say what to fire.
    // An accurate aim has no error and takes no card.
    void Target(int turnNumber, bool accurate, int tryCount);
    // For developers: searches an aim and only logs it.
    void Shot();

    std::optional<Aim> FindNewAim(bool checkTerrain, bool isDirect, bool isSplash);
    // The search as it is set up for this tank. Running it leaves the cannon at some other angle.
    AimSearch Search() const;
    int CalculateAngleTelorance() const;
    int CalculatePowerTelorance() const;

    // Only the first call of a battle does anything.
    void GenerateTankDeck();
    // Moves that card from the deck to the used ones.
    void UseCard(int ammoId);
    void RecoverAmmo();

    Ref<TankController> tank;
    Ref<TankController> enemy;
    std::vector<Vec2> ground;
    float GravityScale = 0.073f;
    bool ModeMove = false;
    int minTrophy = 0;
    int maxTrophy = 3000;  // from here on the error is smallest
    int minAngleTelorance = 1;
    int maxAngleTelorance = 15;
    int minPowerTelorance = 1;
    int maxPowerTelorance = 15;
    float moveOffset = 0;  // how far it has yet to drive
    std::vector<int> tankDeck;
    std::vector<int> usedDeck;
    bool deckInitialized = false;

    void Setup() override;

private:
    Sequence DoMove();
    int PickCard(bool accurate, int tryCount) const;
    int BestDeckDamage() const;
    Aim Spoil(const Aim& aim, bool straight, bool mayCorrect) const;
    int ErrorBound(int smallest, int largest) const;
    Sequence ChangeAngleInNSeconds(float newAngle, float preDelay, float seconds, int ammoId);
};

// The level at which the bot owns that ammo in this battle; 1 when it does not.
int BotAmmoLevel(int ammoId);
