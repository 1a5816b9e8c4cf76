#pragma once

#include <optional>
#include <vector>

#include "social/clan/chat/chat_rows.h"

class Image;
class ScrollView;
class TuskoInputField;

// The page of the player's own clan: its banner, the feed that the server keeps current, the line to write in, and the
// way into a friendly battle.
class ClanChat final : public Component {
public:
    static inline Ref<ClanChat> instance;

    // Asks for the clan anew.
    void Reinitial();

    Ref<Image> imgFlag;
    Ref<Label> txtClanName, txtClanDescriptions, txtOnlinePlayer, txtMembersCount, txtClanTrophy;
    Ref<Button> btnClanDetails, btnMessage, btnSend, btnFriendlyBattle, btnCancelFriendlyBattle;
    Ref<Object> challengePanel;  // above the closed doors, with the cancel button
    Ref<TuskoInputField> input;
    Ref<ScrollView> scrollRect;
    Template prefClanEventGreen, prefClanEventBlue, prefClanEventOrange, prefClanEventMagenta;
    Template prefClanRequest, prefClanBattleRequest, prefClanMessage, prefMyClanMessage;

private:
    struct PendingAnswer {
        std::string key;  // the applicant's id, or the challenge's
        ClanRequestProcess doWhat;
    };

    void Setup() override;
    void Enabled() override { Reinitial(); }
    void FrameStep() override;

    // The clan and its members.
    bool IsLoading() const { return IsInvoking("GetClanData"); }
    void GetClanComplete(const std::optional<ClanData>& data, const std::vector<ClanMember>& members);
    void TakePushedEntries();
    void ProcessMessage(const ClanMessage& msg);
    void AddMember(const std::string& id, const std::string& name);
    void RemoveMember(const std::string& id);
    void CountMembers();
    void SUBMIT();
    void BtnMessage_Click();
    void BtnClanDetails_Click();

    // The feed.
    void InstantiateButton(ClanMessage msg);
    float AppendText(const ClanMessage& msg, const ClanMember& sender, float y);
    const Template* EventTemplate(const ClanMessage& msg) const;
    template <class Row>
    Row& AppendRow(const Template& layout, float x, float y);
    ClanRequestItem* FindRequest(ClanMessageType type, std::string ClanMessage::*field, const std::string& id) const;
    void RemoveMessage(ClanItem* row);
    void StartScroll();
    void StepScroll();

    // Requests and friendly battles.
    void ClanRequest_Click(const std::string& requestPlayerId, ClanRequestProcess doWhat);
    void QueueAnswer(ClanRequestItem& row, const std::string& key, ClanRequestProcess doWhat);
    void SendPendingAnswer();
    void RequestProcessComplete(const std::string& requestedId, int result);
    bool TakeUpDeck();
    void BtnFriendlyBattle_Click();
    void ClanBattleComplete(const std::string& requestId, int result);
    void BtnCancelFriendlyBattle_Click();
    void LeftClanBattleComplete(const std::string& reqId, int result);
    void EndChallenge();

    ClanData _clanData;
    std::vector<ClanMember> _clanMembers;
    std::vector<Ref<ClanItem>> messageButtons;
    bool doScroll = false;
    float scrollTime = 0;

    std::vector<int> ammoList;
    std::string battleRequestId;
    std::vector<PendingAnswer> processingRequest;
    float processingRequestsDelay = 0;
};
