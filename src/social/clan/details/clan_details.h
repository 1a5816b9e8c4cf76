#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"
#include "social/clan/details/member_row.h"

class ScrollView;

// One clan and its members, with the way in for an outsider and the running of the clan for its officers.
class DialogClanDetails final : public Dialog {
public:
    void Initial(const ClanData& data, bool fromLeaderboard);

    Ref<ScrollView> scrollRect;
    Template searchRowPrefab;
    Ref<Image> imgFlag;
    Ref<Label> txtRequest, txtClanName, txtClanDescriptions, txtTrophy, txtType, txtMinTrophy, txtDonated, txtclanId,
        txtLocation, txtMembersCount;
    Ref<Button> btnRequest, btnInvite, btnSettings, btnMessage, btnLeave;
    Ref<Object> spinner;

private:
    // Stops the repetition of a request, and tells whether this answer was the one awaited.
    bool Settle(std::string_view request);

    void GetOtherClanComplete(const std::optional<ClanData>& data, const std::vector<ClanMember>& members);
    void ShowClan(const ClanData& data);
    void GetClanMembersComplete(const std::vector<ClanMember>& members, bool alreadyRequested);
    void ShowMemberButtons(ClanPost post);
    void CreateButtons();
    const ClanMember* OwnRecord() const;

    void DoAct(MemberAction act, const ClanMember& target);
    void RevokeMemberComplete(int result, const std::string& targetMemberId);
    void ChangeMemberPosComplete(int result);
    void ShowPost(const std::string& playerId, ClanPost post);
    void DropMember(const std::string& playerId);
    void CloseAsOutsider();

    void BtnRequest_Click();
    void BtnSettings_Click();
    void BtnLeave_Click();
    void LeftClan();
    void LeftMemberComplete(int status);

    ClanData _clanData;
    std::vector<ClanMember> _members;
    std::vector<Ref<ClanMemberRow>> buttonsList;
    std::string actPlayerId;
    ClanPost wantedPost_ = ClanPost::Member;
};
