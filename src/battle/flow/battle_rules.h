#pragma once

// Health percentages have one decimal, so anything under the first tenth reads as 0.
constexpr bool IsDestroyed(float healthPercent) {
    return healthPercent < 0.1f;
}

// The stars won by wearing the enemy down this far. The third, for destroying it, is only given at the end.
int RunningStars(float enemyPercent);
int FinalStars(float enemyPercent, bool forOpponent);

// The share of its full health, in percent, that a tank pays for the `count`th card handed back to its empty hand.
int RecoverAmmoDamagePercent(int tankType, int count);
