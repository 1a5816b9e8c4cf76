#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/protocol/message_family.h"

enum class ClanBattleType;
enum class ClanPost;
enum class ClanRequestProcess;
struct ClanData;
struct ClanFilter;
struct ClanMember;
struct ClanMessage;
struct ClanSettings;

// Finding, founding and running a clan, and its chat. The server decides who may do what; the answers carry its
// result codes.
class ClanMessages : public virtual MessageFamily {
public:
    static constexpr int kMaxChatLength = 100;  // in UTF-16 units, as the server counts

    bool SearchClan(const ClanFilter& filter);
    bool CreateClan(const ClanSettings& settings);
    bool UpdateClan(const ClanSettings& settings);
    bool JoinClan(std::string_view clanId);
    bool GetClan(std::string_view clanId = {});  // without an id, the player's own
    bool GetClanMembers(std::string_view clanId);
    bool ClanMessage(std::string_view message, std::string_view msgId);
    bool LeftMember();
    bool RevokeMember(std::string_view targetPlayerId);
    bool ChangeMemberPos(std::string_view targetPlayerId, ClanPost post);
    bool RequestProcess(std::string_view requestId, ClanRequestProcess doWhat,
                        std::optional<std::vector<int>> deck = std::nullopt);
    bool ClanBattle(ClanBattleType battleType, const std::vector<int>& deck);
    bool LeftClanBattle(std::string_view requestId);
    bool ClanPushMessage(std::string_view message);  // to every member's inbox; never answered

    // No clan means that there is none: for the player's own, that the player is no longer a member.
    using ClanCallback = Callback<const std::optional<ClanData>&, const std::vector<ClanMember>&>;
    using RequestCallback = Callback<const std::string& /*requestId*/, int /*result*/>;

    Callback<const std::vector<ClanData>&> searchClanComplete;
    Callback<int /*result*/, const std::string& /*clanId*/> joinClanComplete;
    Callback<const std::vector<ClanMember>&, bool /*alreadyRequested*/> getClanMembersComplete;
    ClanCallback getClanComplete;
    ClanCallback getOtherClanComplete;
    Callback<int /*status*/, const std::string& /*clanId*/, int /*metal, or -1*/> newClanComplete;
    Callback<const std::string& /*id*/> clanMessageComplete;
    Callback<const ::ClanMessage&> getClanMessageComplete;  // pushed
    Callback<int /*result*/> leftMemberComplete;
    Callback<int /*result*/, const std::string& /*memberId*/> revokeMemberComplete;
    Callback<int /*result*/> changeMemberPosComplete;
    Callback<int /*result*/> updateClanComplete;
    RequestCallback requestProcessComplete;
    RequestCallback clanBattleComplete;
    RequestCallback leftClanBattleComplete;

protected:
    void RegisterClanEvents();
};
