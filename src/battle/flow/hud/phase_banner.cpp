/*
 * Switches the phase captions and starts the banners. Setup turns every piece off; after that each
 * SetMode for Move or Target leaves one caption on and starts the bar with one of four banners.
 */
#include "battle/flow/hud/phase_banner.h"

#include "battle/flow/battle_records.h"
#include "engine/scene/object.h"
#include "net/battle_terms.h"

namespace {

constexpr int kFirstTurn = 1;

}  // namespace

void GameModeDisplayer::Setup() {
    for (const auto& piece : {txtModeMove, txtModeTarget, objBar, objStart, objMove, objTarget, objLastChance}) {
        piece->SetActive(false);
    }
}

void GameModeDisplayer::SetMode(GameStatus gameMode, int turnNumber) {
    const bool moving = gameMode == GameStatus::Move;
    // Any other phase leaves the last caption standing.
    if (!moving && gameMode != GameStatus::Target) return;
    txtModeMove->SetActive(moving);
    txtModeTarget->SetActive(!moving);
    objBar->SetActive(true);
    // Turn 1 opens with objStart instead of objMove, and the Target phase of the last turn shows
    // objLastChance instead of objTarget.
    if (moving) {
        (turnNumber == kFirstTurn ? objStart : objMove)->SetActive(true);
    } else {
        (turnNumber == terms::kLastTurn ? objLastChance : objTarget)->SetActive(true);
    }
}
