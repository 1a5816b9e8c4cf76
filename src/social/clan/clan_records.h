#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"

// The kind of an entry in a clan's feed.
enum class ClanMessageType {
    Joined,
    Resource,
    Normal,
    JoinRequest,
    AcceptJoin,
    RejectJoin,
    Left,
    Revoke,
    ChangePost,
    RequestBattle,
    RemoveMessage,
};

// A member's rank.
enum class ClanPost { Member, Elder, CoLeader, Leader };

enum class ClanBattleType { Friendly };

// A member's answer to a join request or a challenge.
enum class ClanRequestProcess { AcceptJoin, RecjectJoin };

// One entry of a clan's feed: a chat line, an event, a join request or a challenge.
struct ClanMessage {
    std::string MessageId;
    std::string PlayerId;  // the sender
    std::string Message;
    ClanMessageType Type = ClanMessageType::Joined;
    DateTime Date;
    std::string PlayerName;
    int PlayerTrophy = -1;  // these two come with join requests only
    int PlayerAvatar = -1;
    std::string TargetPlayerId;  // the member that an event is about
    std::string TargetName;
    ClanPost OldPost = ClanPost::Member;
    ClanPost NewPost = ClanPost::Member;
    ClanBattleType BattleType = ClanBattleType::Friendly;
};

// One clan, as a search or the clan's own page shows it.
struct ClanData {
    std::string Id;
    std::string Name;
    int Flag = 0;          // from 1; picture 0 stands for no clan
    std::string Banner;    // the description
    std::string Province;  // a location number: 0 everywhere, 1 to 31 a province, 301 to 496 a country
    bool AcceptRequire = false;
    bool Closed = false;
    int MinTrophyReq = 0;
    int MemberCount = 0;
    std::vector<ClanMessage> Messages;  // the feed and the open join requests, oldest first
    int Score = 0;
};

// One member of a clan.
struct ClanMember {
    std::string Id;
    std::string DisplayId;
    std::string Name;
    int Trophy = 0;
    int Avatar = 0;
    ClanPost Post = ClanPost::Member;
};

// The player's own membership.
struct PlayerClan {
    std::string name;
    std::string id;
    int flag = -1;
    ClanPost post = ClanPost::Member;

    bool HasClan() const { return !id.empty(); }

    // For whenever an answer says that the player is no longer in a clan.
    void Clear() { *this = {.flag = 0}; }
};

// The filters of a clan search. Each is off at its default.
struct ClanFilter {
    std::string name;
    int memberCountFrom = -1;
    int memberCountTo = -1;
    int flag = -1;
    int province = 0;
    int acceptRequire = 2;  // 0 open clans, 1 those that approve each request, anything else both
    int minTrophyRequire = 0;
};

// What a leader chooses when creating or editing a clan.
struct ClanSettings {
    std::string name;
    int flag = 0;
    std::string banner;
    std::string province;
    bool acceptRequire = false;
    int minTrophyReq = 0;
};
