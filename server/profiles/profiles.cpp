/*
 * Answers the requests to see a profile and to list, buy and choose avatars. PublicProfile builds
 * the part that anybody may see and announces it, so that other families can add to it.
 * ProfilePage puts a few more fields on top, and ShowOwnProfile alone adds the player's private
 * ones. A request that cannot be met ends in a Refusal before anything has changed.
 */
#include "server/profiles/profiles.h"

#include "server/catalogue/table_answers.h"
#include "server/core/family.h"
#include "server/core/text.h"
#include "server/players/economy.h"

namespace server {
namespace {

Json OwnedAvatars(const Player& player) {
    return Json::Array(player.avatars, [](int id) { return Json{{"AvatarId", id}}; });
}

Json ProfilePage(World& world, const Player& player) {
    return PublicProfile(world, player)
        .Set("Id", player.displayId)
        .Set("SelectedAvatar", player.avatar)
        .Set("Exp", player.xp)
        .Set("Winner3Cup", player.threeStarWins);
}

void ShowOwnProfile(const Request& request) {
    Json profile = ProfilePage(request.world, request.player);
    // Replaces the display id that ProfilePage has set with the login id. Only the owner may
    // receive that one, so this must not move into ProfilePage.
    profile.Set("Id", request.player.id)
        .Set("Avatars", AvatarsAnswer(request.world.tables)["Available"])
        .Set("PlayerAvatars", OwnedAvatars(request.player));
    request.Reply("requestProfileComplete", {{"profile", profile}});
}

// In every list, the "Id" of anybody but the receiver is a display id.
void ShowOtherProfile(const Request& request) {
    const std::string id = StringOf(request.payload[request.payload.Has("Id") ? "Id" : "DisplayId"]);
    // The login id is only compared with the requester's own. Any other value is looked up as a
    // display id, never as somebody's login id.
    const Player* shown = id == request.player.id ? &request.player : request.world.players.FindByDisplayId(id);
    if (!shown) throw Refusal("no such player");
    request.Reply("clanProfileComplete", {{"battleProfile", ProfilePage(request.world, *shown)}});
}

void ListAvatars(const Request& request) {
    request.Reply("requestPlayerAvatarComplete", {{"PlayerAvatar", OwnedAvatars(request.player)}});
}

void BuyAvatar(const Request& request) {
    Player& player = request.player;
    const int id = request.payload["AvatarId"].Int();
    // An avatar already owned skips the purchase but still gets the answer, so a repeated request
    // costs no gems.
    if (!player.avatars.contains(id)) {
        const auto& avatars = request.world.tables.avatars;
        const auto avatar = avatars.find(id);
        if (avatar == avatars.end() || !avatar->second.forSale) throw Refusal("that avatar is not for sale");
        // Paying comes before the avatar is added. A failed payment takes nothing, so the refusal
        // leaves the player as before.
        if (!SpendGems(player, avatar->second.gems)) throw Refusal("too few gems for the avatar");
        player.avatars.insert(id);
    }
    request.Reply("BuyAvatarComplete", {{"AvatarId", id}});
}

void ChooseAvatar(const Request& request) {
    const int id = request.payload["AvatarId"].Int();
    // Keeps the shown avatar among the owned ones. No reply is sent on success.
    if (!request.player.avatars.contains(id)) throw Refusal("that avatar is not owned");
    request.player.avatar = id;
}

}  // namespace

// The event refers to this very Json, and listeners such as WriteMedals write into it. That is why
// it is announced after the basic fields are set and just before the return.
Json PublicProfile(World& world, const Player& player) {
    Json profile{{"DisplayName", player.name},
                 {"DisplayId", player.displayId},
                 {"Arena", ArenaOf(world, player)},
                 {"ExpLevel", LevelOf(world, player)},
                 {"Trophy", player.trophies},
                 {"MaxTrophy", player.bestTrophies},
                 {"WinsCount", player.wins},
                 {"WinnerSerise", player.streak},
                 {"WinnerSeriseMax", player.bestStreak},
                 {"ClanName", ""}};
    // A bot made up for one battle has no account for the other families to look up.
    if (!player.id.empty()) world.Announce(ProfileWritten{player, profile});
    return profile;
}

void AddProfiles(Family& family) {
    family.On("RequestProfile", ShowOwnProfile);
    // Despite its name, this message asks for the page of a single player.
    family.On("ClanProfile", ShowOtherProfile);
    family.On("RequestPlayerAvatar", ListAvatars);
    family.On("BuyAvatar", BuyAvatar);
    family.On("ChangePlayerAvatar", ChooseAvatar);
}

}  // namespace server
