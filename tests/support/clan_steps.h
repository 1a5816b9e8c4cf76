#pragma once

#include "tools/harness/harness.h"

// The ways through the clan hall that several tests take.

inline void Fill(Harness& game, const char* field, std::string_view text) {
    game.Tap(field);
    game.Type(text);
}

inline void TapAll(Harness& game, std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) game.Tap(button);
}

// The first friendly battle sends the player to the deck screen.
inline void ChooseFriendlyDeck(Harness& game) {
    TapAll(game, {"btnFriendlyBattle", "DialogNotValidAmmo/btnOK", "DeckPage/btnClose"});
}
