/*
 * Sends the profile and avatar requests and turns the JSON replies into records. The request
 * methods pass a message name and its fields to EmitIfConnected and return its result; no answer
 * comes back through them. Answers arrive later by name: RegisterProfileEvents ties each reply to
 * a converter and to the callback that receives the converted value, so it has to run before a
 * reply can reach anybody.
 */
#include "social/profile/profile_messages.h"

#include "core/protocol/wire.h"
#include "engine/core/strings.h"
#include "net/json.h"
#include "social/profile/profile_records.h"

namespace {

// Works on an object that carries the id, not on a bare number. It reads the elements of the owned
// lists through Map, and also serves as the whole converter of the purchase reply.
int ReadAvatarId(const Json& json) {
    return json["AvatarId"].Int();
}

// Shared by the catalogue inside the player's own profile and by the list of avatars on sale, so a
// change here affects both. The two flags fall back to false.
C_Avatar ConvertJsonToC_Avatar(const Json& json) {
    return {.Id = json["Id"].Int(),
            .GemRequire = json["GemRequire"].Int(),
            .MetalRequire = json["MetalRequire"].Int(),
            .NonBuyable = json.LooseBoolOr("NonBuyable", false),
            .IsFemale = json.LooseBoolOr("IsFemale", false)};
}

// A player without a clan has an empty or null flag.
int ReadClanFlag(const Json& profile, int whenAbsent) {
    // Three cases are kept apart: no such key gives whenAbsent, a blank or "null" text gives 0,
    // and anything else is read as a number. The text is trimmed and lower-cased first, so " NULL
    // " gives 0 as well.
    const Json* flag = profile.Find("ClanFlag");
    if (!flag) return whenAbsent;
    const std::string text = Lower(Trim(flag->Text()));
    return text.empty() || text == "null" ? 0 : flag->Int();
}

// A missing clan flag becomes -1 here, which stays distinct from the 0 of an empty one. Winner3Cup
// is read through TryRead, so a reading that fails counts as 0 and does not cost the whole
// profile.
C_Profile ConvertJsonToC_Profile(const Json& json) {
    return {.Id = json["Id"].Text(),
            .DisplayName = json["DisplayName"].Text(),
            .DisplayId = json["DisplayId"].Text(),
            .ClanName = json["ClanName"].Text(),
            .ClanFlag = ReadClanFlag(json, -1),
            .SelectedAvatar = json["SelectedAvatar"].Int(),
            .WinnerSerise = json["WinnerSerise"].Int(),
            .WinnerSeriseMax = json["WinnerSeriseMax"].Int(),
            .WinsCount = json["WinsCount"].Int(),
            .Trophy = json["Trophy"].Int(),
            .MaxTrophy = json["MaxTrophy"].Int(),
            .ExpLevel = json["ExpLevel"].Int(),
            .Arena = json["Arena"].Int(),
            .playerAvatars = json["PlayerAvatars"].Map(ReadAvatarId),
            .allAvatars = json["Avatars"].Map(ConvertJsonToC_Avatar),
            .Win3Star = TryRead([&] { return json["Winner3Cup"].Int(); }).value_or(0),
            .GoldMedal = json["GoldMedal"].Int(),
            .SilverMedal = json["SilverMedal"].Int(),
            .BronzeMedal = json["BronzeMedal"].Int(),
            .achivementMedals = Texts(ArrayOrEmpty(json, "QuestMedals"))};
}

// A missing clan flag becomes 0 here, the same as an empty one. This reply gives raw experience in
// Exp where the player's own gives ExpLevel, which is why ProfileSheet::Fill takes the level as a
// separate argument.
C_BotProfile ConvertJsonToC_BotProfile(const Json& json) {
    return {.Avatar = json.IntOr("SelectedAvatar", 0),
            .Name = json["DisplayName"].Text(),
            .PlayerId = json["Id"].Text(),
            .DisplayId = json["DisplayId"].Text(),
            .ClanName = json["ClanName"].Text(),
            .ClanFlag = ReadClanFlag(json, 0),
            .Trophy = json["Trophy"].Int(),
            .MaxTrophy = json["MaxTrophy"].Int(),
            .Arena = json["Arena"].Int(),
            .Wins = json["WinsCount"].Int(),
            .WinnerSerise = json["WinnerSerise"].Int(),
            .WinnerSeriseMax = json["WinnerSeriseMax"].Int(),
            .XP = json["Exp"].Int(),
            .GoldMedal = json["GoldMedal"].Int(),
            .SilverMedal = json["SilverMedal"].Int(),
            .BronzeMedal = json["BronzeMedal"].Int(),
            .Win3Star = json.IntOr("Winner3Cup", 0),
            .achivementMedals = Texts(ArrayOrEmpty(json, "QuestMedals"))};
}

}  // namespace

bool ProfileMessages::RequestProfile() {
    return EmitIfConnected("RequestProfile");
}

bool ProfileMessages::ClanProfile(std::string_view displayId, std::string_view playerId) {
    // A player id of nothing but spaces counts as none. Just one of the two keys is sent: with
    // displayId "AB" and playerId " " the message holds DisplayId alone.
    if (Trim(playerId).empty()) return EmitIfConnected("ClanProfile", {{"DisplayId", displayId}});
    return EmitIfConnected("ClanProfile", {{"Id", playerId}});
}

bool ProfileMessages::RequestAvailableAvatars() {
    // The message is named differently from the method, and its reply follows the message's name.
    return EmitIfConnected("RequestAvailableAvatarBuy");
}

bool ProfileMessages::RequestPlayerAvatar() {
    return EmitIfConnected("RequestPlayerAvatar");
}

bool ProfileMessages::BuyAvatar(int avatarId, bool byGem) {
    // The choice of currency travels as the number 1 or 0, not as a JSON boolean.
    return EmitIfConnected("BuyAvatar", {{"AvatarId", avatarId}, {"Gem", byGem ? 1 : 0}});
}

bool ProfileMessages::ChangePlayerAvatar(int avatarId) {
    return EmitIfConnected("ChangePlayerAvatar", {{"AvatarId", avatarId}});
}

void ProfileMessages::RegisterProfileEvents() {
    // Reply names are spelled as they come, some with a small first letter and some with a
    // capital. The first four replies wrap their content in a field that is opened here, while the
    // last has its AvatarId at the top level.
    On("requestProfileComplete", requestProfileComplete,
       [](const Json& json) { return ConvertJsonToC_Profile(json["profile"]); });
    On("clanProfileComplete", clanProfileComplete,
       [](const Json& json) { return ConvertJsonToC_BotProfile(json["battleProfile"]); });
    On("requestAvailableAvatarBuyComplete", RequestAvailableAvatarsComplete,
       [](const Json& json) { return json["Available"].Map(ConvertJsonToC_Avatar); });
    On("requestPlayerAvatarComplete", requestPlayerAvatarComplete,
       [](const Json& json) { return json["PlayerAvatar"].Map(ReadAvatarId); });
    On("BuyAvatarComplete", buyAvatarComplete, ReadAvatarId);
}
