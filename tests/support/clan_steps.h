#pragma once

#include "engine/ui/input_field.h"
#include "tools/harness/second_player.h"
#include "tools/harness/sight.h"

// The ways through the clan hall that several tests take.

inline void Fill(Harness& game, const char* field, std::string_view text) {
    game.Tap(field);
    game.Type(text);
}

// Empties the text field shown under that name.
inline void ClearField(const char* field) {
    Sight::FindVisible(field).at(0)->Require<InputField>().SetText("");
}

inline void TapAll(Harness& game, std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) game.Tap(button);
}

// Another player founds a clan that takes anyone, and the player finds it, joins it and stands in its chat.
inline void JoinOpenClan(Harness& game, SecondPlayer& founder) {
    const Json owls{{"Name", "Owls"},  {"Flag", 2},         {"Banner", ""},
                    {"Province", "0"}, {"MinTrophyReq", 0}, {"AcceptRequire", false}};
    founder.Send("CreateClan", owls);
    game.Tap("btnClan");
    Fill(game, "inputSearch", "owls\n");
    game.Wait(0.5f);
    TapAll(game, {"clanRow", "btnRequest"});
    game.Until("ClanChat");
}

// The first friendly battle sends the player to the deck screen.
inline void ChooseFriendlyDeck(Harness& game) {
    TapAll(game, {"btnFriendlyBattle", "DialogNotValidAmmo/btnOK", "DeckPage/btnClose"});
}
