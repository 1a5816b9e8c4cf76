/*
 * Builds the events of an online turn from what the battle has stored and sends each to one reader
 * through Tell. Nothing in the battle changes, so a message can be repeated while its data stands.
 * Player ids go through IdFor, so the same state is written differently for the two readers.
 * Positions and aims must be set for both fighters before they are sent.
 */
#include "server/battle/turn_messages.h"

namespace server {
namespace {

std::string BreakerId(const Battle& battle, const Gift& gift, const Fighter& reader) {
    if (!gift.wonByTeam) return "";
    // Has to be sorted out before the lookup below, which takes a team number: team 1 is the first
    // fighter and team 2 the second.
    if (gift.wonByTeam == Gift::kNobody) return "_bombardment_";
    return battle.fighters[*gift.wonByTeam - 1].IdFor(reader);
}

Json ObjectsJson(const Battle& battle, const Fighter& reader) {
    Json objects = Json::Object();
    for (const auto& [index, gift] : battle.gifts) {
        // Tests whether a health was noted, not whether it is above zero, so a broken object with
        // health 0 is listed.
        if (!gift.objectHealth) continue;
        objects.Set(std::to_string(index),
                    {{"DestroysPId", BreakerId(battle, gift, reader)}, {"Health", *gift.objectHealth}});
    }
    return objects;
}

Json ReturnedCardsJson(const Battle& battle, const Fighter& reader) {
    Json cards = Json::Array();
    for (const Fighter& fighter : battle.fighters) {
        // Set by RefillEmptyHand and cleared with the rest of the turn, so a card is listed only
        // in the turn that returned it.
        if (const auto& card = fighter.turn.returnedCard) {
            cards.Push(
                {{"PlayerId", fighter.IdFor(reader)}, {"AmmoId", card->ammoId}, {"PercentDecHealth", card->percent}});
        }
    }
    return cards;
}

}  // namespace

void SendPositions(World& world, const Battle& battle, const Fighter& reader) {
    const auto entry = [&](const Fighter& fighter) {
        // Throws if a position is missing, so this may be sent only once the Move barrier has
        // opened.
        const Position& at = fighter.turn.position.value();
        return Json{{"Id", fighter.IdFor(reader)}, {"X", at.x}, {"Y", at.y}, {"Rotation", at.rotation}};
    };
    Tell(world, reader, "getLastPosition", {{"PositionList", Json::Array(battle.fighters, entry)}});
}

void SendAims(World& world, const Battle& battle, const Fighter& reader) {
    const auto entry = [&](const Fighter& fighter) {
        // Throws on a missing aim too; Fire fills the gaps before it sends.
        const Aim& aim = fighter.turn.aim.value();
        return Json{{"Id", fighter.IdFor(reader)}, {"Power", aim.power},     {"Angle", aim.angle},
                    {"Fired", aim.fired},          {"BulletId", aim.ammoId}, {"Level", aim.level}};
    };
    Tell(world, reader, "getLastTarget", {{"TargetList", Json::Array(battle.fighters, entry)}});
}

void SendHealths(World& world, const Battle& battle, const Fighter& reader) {
    const auto entry = [&](const Fighter& fighter) {
        return Json{{"Id", fighter.IdFor(reader)}, {"Health", fighter.health}, {"Rage", fighter.rage}};
    };
    Tell(world, reader, "getLastHealth",
         {{"HealthList", Json::Array(battle.fighters, entry)},
          {"battleObjects", ObjectsJson(battle, reader)},
          {"afterZeroDeck", ReturnedCardsJson(battle, reader)},
          {"NotFiredCount", reader.missedTurns}});
}

void SendNextTurn(World& world, const Battle& battle, const Fighter& reader) {
    // ReportTerrain has already raised the turn, so this is the number of the turn about to begin.
    Tell(world, reader, "requestNextTurnComplete", {{"Map", battle.heights}, {"Turn", battle.turn}});
}

void SendBrokenObject(World& world, const Battle& battle, const Fighter& reader, int index) {
    // The index must belong to a gift of this battle, or the lookup throws.
    Tell(world, reader, "destroyBattleObject",
         {{"BattleObject", index}, {"PlayerId", BreakerId(battle, battle.gifts.at(index), reader)}});
}

}  // namespace server
