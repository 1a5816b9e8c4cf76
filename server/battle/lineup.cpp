/*
 * Builds a complete Battle from two players and describes it to a client. LineUp enlists both
 * fighters first, since the choice of map and the worth of the gifts depend on them, then draws
 * the bot's ammo if there is a bot. The random draws are stored in the Battle, so SendMatch can be
 * repeated and describes the same match.
 */
#include "server/battle/lineup.h"

#include <algorithm>
#include <cmath>

#include "server/battle/bots.h"
#include "server/core/events.h"
#include "server/core/world.h"
#include "server/players/economy.h"
#include "server/profiles/profiles.h"

namespace server {
namespace {

constexpr int kBattleIdLength = 12;
constexpr int kLastStartPosition = 2;

// Tank figures are read from the tables at the player's present tank level. The profile has no
// "Id": SendMatch adds it, because it differs by reader.
Json ProfileJson(World& world, const Player& player, int team, int startPosition) {
    const TankLevel& tank = world.tables.tanks.at(player.selectedTank).Level(player.Tank().level);
    Json profile{{"Avatar", player.avatar},
                 {"P_Type", player.computer ? 1 : 0},
                 {"Team", team},
                 {"StartPosition", startPosition},
                 {"TankId", player.selectedTank},
                 {"TankLevel", player.Tank().level},
                 {"TankSkin", player.Tank().selectedSkin},
                 {"Health", tank.health},
                 {"Damage", tank.damage},
                 {"Fuel", tank.fuel},
                 {"PTFuel", tank.fuelPerTurn},
                 {"Degree", tank.climb},
                 {"Speed", tank.speed},
                 {"AmmoShopLevel", ArenaOf(world, player)}};
    const Json standing = PublicProfile(world, player);
    for (const auto& [key, value] : standing.Members()) profile.Set(key, value);
    return profile;
}

Fighter Enlist(World& world, const Player& player, int team, int startPosition) {
    Fighter fighter;
    // The empty id is what makes a fighter a bot for IsHuman, and so for Tell and IsOnline.
    if (!player.computer) fighter.playerId = player.id;
    fighter.displayId = player.displayId;
    fighter.called = JournalName(player);
    fighter.profile = ProfileJson(world, player, team, startPosition);
    fighter.team = team;
    fighter.trophies = player.trophies;
    fighter.tankId = player.selectedTank;
    // Health is read back from the profile, so the server counts from the same figure that the
    // clients are sent.
    fighter.health = fighter.fullHealth = fighter.profile["Health"].Float();
    fighter.cardsLeft = player.Tank().deck;
    // Levels are copied, so an upgrade during the battle does not change this deck. Ammo that the
    // player has no entry for makes at() throw.
    for (const int id : fighter.cardsLeft) fighter.deck[id] = player.ammo.at(id).level;
    return fighter;
}

void HideGifts(World& world, Battle& battle, int objects) {
    const Json& table = world.tables.files.at("battle");
    std::vector<Json> kinds = table["gifts"].Items();
    // A friendly battle is played for nothing, so it hides no gems.
    if (battle.friendly) std::erase_if(kinds, [](const Json& kind) { return kind["name"].Text() == "Gem"; });
    const float usualHealth = (battle.fighters[0].fullHealth + battle.fighters[1].fullHealth) / 2;
    for (int index = 0; index < objects; ++index) {
        if (!world.dice.Chance(table["giftPercent"].Int())) continue;
        const Json kind = world.dice.Pick(kinds);
        // A fixed value is taken as it is; otherwise the gift is a share of the two tanks' mean
        // health. With tanks of 1000 and 1400, a share of 0.1 gives 120.
        const float value = kind.FloatOr("value", std::round(kind.FloatOr("shareOfHealth", 0) * usualHealth));
        // The object's index is the key by which NoteObjects later finds the gift.
        battle.gifts[index] = {.name = kind["name"].Text(), .value = value};
    }
}

// A staged map hides gifts in the objects that the tables give it; one that no arena lists, in none.
ArenaMap PickMap(World& world, const Battle& battle) {
    const auto& staged = world.options.stagedBattle;
    // Arenas are numbered from 1, so arena 1 is entry 0. A staged map applies to battles against a
    // bot; two humans still get a random one.
    if (!staged || battle.IsOnline()) return world.dice.Pick(world.tables.arenas.at(battle.arena - 1).maps);
    for (const Arena& arena : world.tables.arenas) {
        const auto map = std::ranges::find(arena.maps, staged->map, &ArenaMap::id);
        if (map != arena.maps.end()) return *map;
    }
    return {staged->map, 0};
}

}  // namespace

Battle LineUp(World& world, const Player& first, const Player& second, bool friendly) {
    Battle battle;
    battle.id = world.dice.Token(kBattleIdLength);
    battle.friendly = friendly;
    battle.matched = world.Now();
    // A computer counts as arena 1, so its human opponent decides. Two humans from arenas 2 and 4
    // play in 4.
    const auto arenaOf = [&](const Player& player) { return player.computer ? 1 : ArenaOf(world, player); };
    battle.arena = std::max(arenaOf(first), arenaOf(second));
    for (const int team : {1, 2}) {
        const int startPosition = world.dice.Between(0, kLastStartPosition);
        // Team 1 must sit at index 0 and team 2 at index 1: Battle::Opponent finds the other side
        // as 2 - team.
        battle.fighters[team - 1] = Enlist(world, team == 1 ? first : second, team, startPosition);
    }
    const ArenaMap map = PickMap(world, battle);
    battle.mapId = map.id;
    HideGifts(world, battle, map.objects);
    if (!battle.IsOnline()) battle.botAmmo = BotAmmoJson(world, battle.arena);
    return battle;
}

// The reader must be the battle's own Fighter and not a copy: IdFor compares addresses, and a copy
// would be sent its display id instead of its player id.
void SendMatch(World& world, const Battle& battle, const Fighter& reader) {
    const auto participant = [&](const Fighter& fighter) {
        return Json(fighter.profile).Set("Id", fighter.IdFor(reader));
    };
    Json gifts = Json::Object();
    for (const auto& [index, gift] : battle.gifts) {
        gifts.Set(std::to_string(index), {{"Id", gift.name}, {"Gift", gift.value}});
    }
    Json match{{"GroupId", battle.id},
               {"PlayerCount", battle.fighters.size()},
               {"BackgroundId", battle.arena},
               {"MapId", battle.mapId},
               {"PlayerList", Json::Array(battle.fighters, participant)},
               {"BattleObjects", gifts}};
    if (!battle.IsOnline()) match.Set("PlayerAmmo", battle.botAmmo);
    Tell(world, reader, "joinBattleComplete", match);
}

}  // namespace server
