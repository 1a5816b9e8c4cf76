/*
 * Pictures the cast of characters and then the drivers, clan flags and medals, on two sheets built
 * without signing in. Walk stages the cast first, because the talking picture needs a character on
 * screen when the voice is played. The badge sheet follows once those pictures are taken. One
 * language is enough for this tour.
 */
#include "tools/tours/tour.h"
#include "ui/characters/character_layout.h"
#include "ui/characters/puppet.h"
#include "ui/kit/kit.h"
#include "ui/pictures.h"
#include "ui/sound/voice_manager.h"

namespace {

void BuildCast(Object& root) {
    using enum Character;
    Object& screen = kit::Screen(root, "cast");
    kit::Backdrop(screen);
    Object& friends = kit::Row(screen, {0, 200, 1360, 330}, 0);
    for (const Character who : {Captain, Engineer, Private, Salesman, Mechanic}) {
        BuildCharacter(friends, who, {0, 0, 0, 330});
    }
    Object& others = kit::Row(screen, {0, -184, 1360, 400}, 20);
    // This row is turned to the left, while the row above keeps the default facing.
    for (const Character who : {OldMan, GunDealer, Adjutant, General}) {
        BuildCharacter(others, who, {0, 0, 0, 400}, Facing::Left);
    }
}

void BuildBadges(Object& root) {
    Object& screen = kit::Screen(root, "badges");
    kit::Backdrop(screen);
    Object& drivers = kit::Row(screen, {0, 270, 1340, 130}, 4);
    for (int tank = 1; tank <= 10; ++tank) kit::Picture(drivers, DriverPicture(tank), {0, 0, 128, 128});
    for (int row = 0; row < 2; ++row) {
        // The first row of flags lies at a height of 100 and the second at -40.
        Object& flags = kit::Row(screen, {0, 100 - 140.0f * row, 1340, 130}, 8);
        for (int i = 1; i <= kClanFlagCount / 2; ++i) {
            // Flags are numbered from 1 across both rows: with 20 of them, the first row shows 1
            // to 10 and the second 11 to 20. The count has to be even, or the last flag would be
            // left out.
            kit::Picture(flags, ClanFlagPicture(row * kClanFlagCount / 2 + i), {0, 0, 100, 120});
        }
    }
    Object& medals = kit::Row(screen, {0, -230, 1340, 130}, 8);
    // Goes by rank and not by kind, so the three medals of one rank stand next to each other.
    for (int rank = 1; rank <= 3; ++rank) {
        kit::Picture(medals, LeaderboardMedalPicture(rank));
        kit::Picture(medals, MedalPicture("Wins", rank));
        kit::Picture(medals, MedalPicture("BuyedTank", rank));
    }
}

void Walk(Tourist& game) {
    game.Stage(BuildCast);
    game.Shot("characters");
    PlayVoice("Mechanic_1");
    // Waits until "open" appears while the voice plays. The picture then follows with a wait of 0,
    // since a delay could miss that moment.
    game.Until("open");
    game.Shot("characters_talking", 0);
    game.Stage(BuildBadges);
    game.Shot("badges");
}

const Tour tour("people", Walk, Account::Veteran, Tour::Takes::OneLanguage);

}  // namespace
