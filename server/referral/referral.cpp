/*
 * Links an invited player to one inviter and pays the inviter as the friend gains levels. The
 * referrals table holds a row per invited player with claimed_level, the level of the last gift
 * taken, which starts at 0. EnterCode creates the row, and OpenGift moves claimed_level up one
 * gift at a time. Tank keys are not stored but counted from those rows, so ListFriends, OpenGift
 * and TakeTank reach the same number.
 */
#include "server/referral/referral.h"

#include <algorithm>

#include "server/core/family.h"
#include "server/core/text.h"
#include "server/players/collection.h"
#include "server/players/economy.h"
#include "server/players/loot.h"

namespace server {
namespace {

constexpr Duration kEntryWindow = std::chrono::days(3);
constexpr std::size_t kMostFriends = 10;  // at a time: one whose gifts are all taken makes room
constexpr std::size_t kCodeLength = 32;

// By ascending level.
const std::vector<Json>& Gifts(const World& world) {
    return world.tables.files.at("referral_gifts").Items();
}

// The invited player is the primary key, so there is one row at most.
std::optional<Row> InvitationOf(World& world, const Player& invited) {
    return world.db.One("SELECT * FROM referrals WHERE invited = ?", {invited.id});
}

bool HasInvited(World& world, const Player& inviter, const Player& invited) {
    const auto invitation = InvitationOf(world, invited);
    return invitation && invitation->Text("inviter") == inviter.id;
}

// A friend drops out once the last gift is taken: if that gift is at level 10, a friend at
// claimed_level 7 is listed and one at 10 is not.
std::vector<Row> FriendsWithGiftsLeft(World& world, const Player& inviter) {
    return world.db.Rows("SELECT * FROM referrals WHERE inviter = ? AND claimed_level < ? ORDER BY rowid",
                         {inviter.id, Gifts(world).back()["level"].Int()});
}

// Gifts are taken in order, so claimed_level at or above a gift's level means that gift was taken.
// With key gifts at levels 5 and 10 and two friends at claimed_level 5 and 10, the counts are 2
// and 1, which makes 3 keys before the cap.
int TankKeys(World& world, const Player& inviter) {
    int keys = 0;
    for (const Json& gift : Gifts(world)) {
        if (!gift.BoolOr("tankKey", false)) continue;
        keys += world.db
                    .One("SELECT count(*) AS friends FROM referrals WHERE inviter = ? AND claimed_level >= ?",
                         {inviter.id, gift["level"].Int()})
                    ->Int("friends");
    }
    return std::min(keys, world.tables.config.referralTankKeys);
}

// The friend must have a row in referrals, since the result of InvitationOf is used without a
// check.
Json FriendJson(World& world, const Player& invited) {
    Json profile = Json::Object();
    // Handlers of the event fill in the profile. The clan members are read from it afterwards and
    // fall back to defaults when nobody set them.
    world.Announce(ProfileWritten{invited, profile});
    return {{"Name", invited.name},
            {"XP", invited.xp},
            {"XPLevel", LevelOf(world, invited)},
            {"ClaimedStep", InvitationOf(world, invited)->Int("claimed_level")},
            {"Clan", profile.TextOr("ClanName")},
            {"Flag", profile.IntOr("ClanFlag", 0)}};
}

// Friends go by their display ids: a player id is a login credential.
void ListFriends(const Request& request) {
    World& world = request.world;
    const Player& player = request.player;
    Json friends = Json::Object();
    for (const Row& row : FriendsWithGiftsLeft(world, player)) {
        const Player& invited = world.players.Get(row.Text("invited"));
        friends.Set(invited.displayId, FriendJson(world, invited));
    }
    // The client gets the account's age in whole seconds, not a yes or no.
    const auto age = std::chrono::floor<std::chrono::seconds>(world.Now() - player.created);
    request.Reply("getReferralFriendsComplete",
                  {{"status", "ok"},
                   {"Friends", friends},
                   {"ReferralTankKeys", TankKeys(world, player)},
                   {"ReferralTankRecieved", player.tanks.contains(world.tables.config.referralTank)},
                   {"IsAllowToEnterInvitionCode", age.count()},
                   {"IsInvited", InvitationOf(world, player).has_value()}});
}

// The order of the checks decides the status: a player who already has an inviter hears "already"
// or "another" even after the entry window has closed. The inviter is null when no player has the
// code.
std::string_view AcceptInvitation(World& world, Player& player, const Player* inviter) {
    if (!inviter || inviter == &player || inviter->computer) return "invalid";
    if (InvitationOf(world, player)) return HasInvited(world, *inviter, player) ? "already" : "another";
    if (world.Now() > player.created + kEntryWindow) return "invalid";
    // Keeps two players from inviting each other.
    if (HasInvited(world, player, *inviter)) return "invited_before";
    if (FriendsWithGiftsLeft(world, *inviter).size() >= kMostFriends) return "full";
    world.db.Run("INSERT INTO referrals VALUES (?, ?, 0)", {player.id, inviter->id});
    // These gems go to the player who entered the code. The inviter earns through the friend's
    // gifts.
    GrantGems(player, world.tables.config.inviteCodeGems);
    return "ok";
}

void EnterCode(const Request& request) {
    // Upper-cased before the lookup, so the case in which the code was typed does not matter.
    const std::string code = UpperCased(TypedText(request.payload["referId"], kCodeLength));
    Player& player = request.player;
    // Settled before the reply is built, so its totals include the gems for the code.
    const std::string_view status =
        AcceptInvitation(request.world, player, request.world.players.FindByDisplayId(code));
    request.Reply("setReferIdComplete", {{"Status", status}, {"Gem", player.gems}, {"Metal", player.metal}});
}

// Returns the members of the answer that describe it.
Json Grant(World& world, Player& player, const Json& gift) {
    // A gift holds a chest, gems or metal, and whatever has neither of the first two is read as
    // metal.
    if (gift.Has("chest")) {
        return {{"GiftType", "Chest"},
                {"ChestType", gift["chest"]},
                {"ChestDetail", OpenChest(world, player, ChestTypeNamed(gift["chest"].Text()))}};
    }
    const bool gems = gift.Has("gems");
    const int amount = gift[gems ? "gems" : "metal"].Int();
    (gems ? GrantGems : GrantMetal)(player, amount);
    return {{"GiftType", gems ? "Gem" : "Metal"}, {"GiftValue", amount}};
}

void OpenGift(const Request& request) {
    World& world = request.world;
    Player& player = request.player;
    // The level of the gift being asked for, not the friend's present level.
    const int level = request.payload["xpLevel"].Int();
    const Player* invited = world.players.FindByDisplayId(request.payload["referId"].Text());
    // Past this check the friend surely has a row, which the lookups below depend on.
    if (!invited || !HasInvited(world, player, *invited)) throw Refusal("not an invited friend");
    // Reads the friend's state and the wallet when called, so a payment made beforehand shows in
    // the answer.
    const auto answer = [&](const char* status, Json gift) {
        gift.Set("Status", status).Set("FriendId", invited->displayId).Set("FriendInfo", FriendJson(world, *invited));
        request.Reply("openReferralFriendGiftComplete",
                      gift.Set("playerGem", player.gems).Set("playerMetal", player.metal));
    };

    const int claimed = InvitationOf(world, *invited)->Int("claimed_level");
    if (level <= claimed) return answer("already", {});
    // Finds the next gift in line, which relies on the ascending order. With gifts at 3, 5 and 8
    // and claimed_level 3 the next is 5: asking for 8 is "locked", and so is asking for 5 while
    // the friend is at level 4.
    const auto next =
        std::ranges::find_if(Gifts(world), [&](const Json& gift) { return gift["level"].Int() > claimed; });
    if (next == Gifts(world).end() || (*next)["level"].Int() != level || LevelOf(world, *invited) < level) {
        return answer("locked", {});
    }
    // Must be counted before the update, because raising claimed_level is what earns a key. At the
    // cap the count stays equal and no second answer goes out.
    const int keysBefore = TankKeys(world, player);
    // Comes before the answer, which reads ClaimedStep back from this row.
    world.db.Run("UPDATE referrals SET claimed_level = ? WHERE invited = ?", {level, invited->id});
    answer("OK", Grant(world, player, *next));
    // An answer holds one kind of gift, so a key comes in a second.
    if (const int keys = TankKeys(world, player); keys > keysBefore)
        answer("OK", {{"GiftType", "Tank"}, {"GiftValue", keys}});
}

std::string_view TakeTank(World& world, Player& player) {
    const Config& config = world.tables.config;
    // Keys are not spent, so owning the tank is what rules out a second claim.
    if (player.tanks.contains(config.referralTank)) return "already";
    if (TankKeys(world, player) < config.referralTankKeys) return "keys";
    GrantTank(player, config.referralTank);
    return "ok";
}

void ClaimTank(const Request& request) {
    request.Reply("claimReferralTankComplete", {{"Status", TakeTank(request.world, request.player)}});
}

}  // namespace

void AddReferral(Family& family) {
    family.Table({"referrals", {{"invited", kText, "PRIMARY KEY"}, {"inviter", kText}, {"claimed_level", kCount}}});
    // The primary key serves lookups by the invited player only, while the friend list and the key
    // counts search by inviter.
    family.Schema("CREATE INDEX IF NOT EXISTS referrals_by_inviter ON referrals (inviter)");
    family.On("GetReferralFriends", ListFriends);
    family.On("SetReferId", EnterCode);
    family.On("OpenRefferalFriendGift", OpenGift);
    family.On("ClaimReferralTank", ClaimTank);
}

}  // namespace server
