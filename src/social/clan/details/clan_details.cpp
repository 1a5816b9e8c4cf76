/*
 * Runs the dialog that shows one clan, its members and what the player may do there. The clan
 * comes first, either as passed in or fetched by id, and ShowClan then asks for the members, whose
 * arrival sets up the buttons and rows. Requests are repeated every second under a name until an
 * answer settles that name, and an answer that nobody awaits is dropped. Results of rank changes
 * and removals are applied to the local member list and its rows, without fetching the list again.
 */
#include "social/clan/details/clan_details.h"

#include "core/pages/scene_switcher.h"
#include "core/protocol/client.h"
#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "msg/clans.h"
#include "social/clan/details/member_info.h"
#include "social/clan/details/officer_dialogs.h"
#include "social/clan/page/clan_screen.h"
#include "social/clan/page/clan_search.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/pictures.h"
#include "ui/text/message_manager.h"
#include "ui/text/text.h"

namespace {

constexpr float kProfileDelay = 0.15f;  // the member's menu closes first

// The server's result number is cast straight to these enums, so the order of the enumerators is
// part of the protocol. A number beyond the last one matches no case and changes nothing.
enum class RevokeResult { Removed, RankTooLow, NotRemovable, NoClan, AlreadyGone };
enum class RankResult { Changed, NotAllowed, NoClan, NoSuchMember, AlreadyHeld };
enum LeaveStatus { kLeft, kHadNoClan };

bool HasLeft(int status) {
    return status == kLeft || status == kHadNoClan;
}

}  // namespace

void DialogClanDetails::Initial(const ClanData& data, bool fromLeaderboard) {
    btnRequest->onClick.Add(this, &DialogClanDetails::BtnRequest_Click);
    btnSettings->onClick.Add(this, &DialogClanDetails::BtnSettings_Click);
    btnMessage->onClick.Add(this, [] { ShowDialog("DialogSendClanMessage"); });
    btnLeave->onClick.Add(this, &DialogClanDetails::BtnLeave_Click);
    // A clan from the leaderboard serves only for its id, and the record to show is fetched anew.
    // Otherwise the given data is shown at once.
    if (!fromLeaderboard) return ShowClan(data);
    client().getOtherClanComplete.Bind(this, &DialogClanDetails::GetOtherClanComplete);
    InvokeRepeating("_RequestClanData", 0, 1, [clanId = data.Id] { client().GetClan(clanId); });
}

// Tells whether the request was still pending and stops its repetition. The check must come before
// the cancelling, which would make it false. As a request may go out several times before its
// first answer, this also makes later duplicates harmless to the handlers.
bool DialogClanDetails::Settle(std::string_view request) {
    const bool awaited = IsInvoking(request);
    CancelInvoke(request);
    return awaited;
}

void DialogClanDetails::GetOtherClanComplete(const std::optional<ClanData>& data, const std::vector<ClanMember>&) {
    if (!Settle("_RequestClanData")) return;
    if (!data) return Close();
    ShowClan(*data);
}

void DialogClanDetails::ShowClan(const ClanData& data) {
    // The copy is stored before the member request starts, because each repetition reads the id
    // from it, as do the later handlers.
    _clanData = data;
    imgFlag->sprite = ClanFlagPicture(data.Flag);
    txtClanName->text = data.Name;
    txtClanDescriptions->text = data.Banner;
    txtTrophy->text = std::to_string(data.Score);
    txtType->text = ::Text(data.AcceptRequire ? msg::ClanByApproval : msg::ClanOpen);
    txtMinTrophy->text = std::to_string(data.MinTrophyReq);
    txtDonated->text = "0";
    txtLocation->text = MessaageManager::GetLocationName(LocationOf(data));
    txtclanId->text = "#" + data.Id;
    txtMembersCount->text = std::to_string(data.MemberCount);
    client().getClanMembersComplete.Bind(this, &DialogClanDetails::GetClanMembersComplete);
    InvokeRepeating("_RequestClanMembers", 0, 1, [this] { client().GetClanMembers(_clanData.Id); });
}

void DialogClanDetails::GetClanMembersComplete(const std::vector<ClanMember>& members, bool alreadyRequested) {
    if (!Settle("_RequestClanMembers")) return;
    _members = members;
    spinner->SetActive(false);
    txtRequest->text = ::Text(_clanData.AcceptRequire ? msg::AskToJoin : msg::JoinClan);
    btnRequest->object().SetActive(!SharedInfo::playerClan.HasClan());
    // The minimum itself is enough: with 1500 required, 1500 trophies enable the button and 1499
    // do not. A request that is already open disables it as well.
    btnRequest->interactable = SharedInfo::menuData.Trophy >= _clanData.MinTrophyReq && !alreadyRequested;
    // The member buttons need both the matching clan id and an own record in the list, since the
    // rank comes from that record.
    if (_clanData.Id == SharedInfo::playerClan.id && OwnRecord()) ShowMemberButtons(OwnRecord()->Post);
    CreateButtons();
}

void DialogClanDetails::ShowMemberButtons(ClanPost post) {
    btnInvite->object().SetActive(post > ClanPost::Member);
    btnSettings->object().SetActive(post == ClanPost::Leader);
    btnMessage->object().SetActive(post == ClanPost::Leader || post == ClanPost::CoLeader);
    btnLeave->object().SetActive(true);
}

// The result points into _members and is null for an outsider. Sorting or erasing members
// invalidates what it points to, so look it up again afterwards.
const ClanMember* DialogClanDetails::OwnRecord() const {
    return FindBy(_members, &ClanMember::Id, SharedInfo::playerInfo.PlayerID);
}

void DialogClanDetails::CreateButtons() {
    // Sorting comes before OwnRecord, because the rows find the player's own entry by comparing
    // addresses within the sorted list. Members with equal trophies keep their previous order.
    std::ranges::stable_sort(_members, std::greater{}, &ClanMember::Trophy);
    const ClanMember* own = OwnRecord();
    const auto rows = FillClanList(*scrollRect, searchRowPrefab, Count(_members));
    buttonsList.clear();
    for (int i = 0; i < Count(_members); ++i) {
        buttonsList.emplace_back(rows[i]->Require<ClanMemberRow>());
        // An outsider is passed as a plain Member, a rank to which RightsOver grants nothing over
        // anyone.
        buttonsList.back()->Initial(_members[i], i + 1, _clanData.Id, own ? own->Post : ClanPost::Member,
                                    &_members[i] == own, {this, &DialogClanDetails::DoAct});
    }
}

void DialogClanDetails::DoAct(MemberAction act, const ClanMember& target) {
    // Only one kick or rank change may be pending. Both repeat with actPlayerId, so a second
    // action would redirect the requests still going out and let the answer be applied to the
    // wrong member.
    if (IsInvoking("DoKick") || IsInvoking("DoChangePost")) return;
    actPlayerId = target.Id;
    if (act == MemberAction::Profile) {
        // The target is captured by copy, since the call runs only after the delay and the
        // reference may be gone by then.
        Invoke("DoProfile", kProfileDelay, [target] { ShowOtherProfile(target.DisplayId, target.Id); });
    } else if (act == MemberAction::Kick) {
        client().revokeMemberComplete.Bind(this, &DialogClanDetails::RevokeMemberComplete);
        InvokeRepeating("DoKick", 0, 1, [this] { client().RevokeMember(actPlayerId); });
    } else {
        // One step from the current rank: promoting an Elder asks for CoLeader, demoting one asks
        // for Member. The wanted rank is kept because the answer carries only a result.
        wantedPost_ = SteppedPost(target.Post, act == MemberAction::Promote ? 1 : -1);
        client().changeMemberPosComplete.Bind(this, &DialogClanDetails::ChangeMemberPosComplete);
        InvokeRepeating("DoChangePost", 0, 1, [this] { client().ChangeMemberPos(actPlayerId, wantedPost_); });
    }
}

void DialogClanDetails::RevokeMemberComplete(int result, const std::string& targetMemberId) {
    if (!Settle("DoKick")) return;
    switch (static_cast<RevokeResult>(result)) {
        case RevokeResult::Removed:
        // A member who had already gone is dropped like one just removed, as the list is out of
        // date in both cases.
        case RevokeResult::AlreadyGone: return DropMember(targetMemberId);
        case RevokeResult::RankTooLow: return Toast(msg::RankTooLowToRemove);
        case RevokeResult::NotRemovable: return Toast(msg::CannotRemoveMember);
        case RevokeResult::NoClan: return CloseAsOutsider();
    }
}

void DialogClanDetails::ChangeMemberPosComplete(int result) {
    if (!Settle("DoChangePost")) return;
    switch (static_cast<RankResult>(result)) {
        case RankResult::Changed:
        case RankResult::AlreadyHeld:
            // A clan has one leader, so handing over the lead lowers the player's own shown rank
            // to co-leader.
            if (wantedPost_ == ClanPost::Leader) ShowPost(SharedInfo::playerInfo.PlayerID, ClanPost::CoLeader);
            return ShowPost(actPlayerId, wantedPost_);
        case RankResult::NotAllowed: return Toast(msg::RankDoesNotAllow);
        case RankResult::NoClan: return CloseAsOutsider();
        case RankResult::NoSuchMember: return DropMember(actPlayerId);
    }
}

// The rank is kept twice, in _members and in the row. Both must change, or the next CreateButtons
// would bring back the old rank from _members.
void DialogClanDetails::ShowPost(const std::string& playerId, ClanPost post) {
    if (ClanMember* member = FindBy(_members, &ClanMember::Id, playerId)) member->Post = post;
    for (const auto& row : buttonsList) {
        if (row->memberData.Id == playerId) row->ChangePost(post);
    }
}

void DialogClanDetails::DropMember(const std::string& playerId) {
    // If nobody was erased, the count and rows are still right and need no rebuilding.
    if (std::erase_if(_members, [&](const ClanMember& member) { return member.Id == playerId; }) == 0) return;
    txtMembersCount->text = std::to_string(_members.size());
    CreateButtons();
}

void DialogClanDetails::CloseAsOutsider() {
    ForgetOwnClan();
    Close();
}

void DialogClanDetails::BtnRequest_Click() {
    SceneSwitcher::instance->RequestJoinClan(_clanData.Id);
    OkButton_Click();
}

void DialogClanDetails::BtnSettings_Click() {
    // Confirming the settings closes this dialog too, which would otherwise go on showing the old
    // values.
    ShowDialog<DialogClanSettings>("DialogClanSettings", {.OKAction = {this, &Dialog::Close}}).Initial(_clanData);
}

void DialogClanDetails::BtnLeave_Click() {
    ShowDialog("DialogYesNo", {.Caption = ::Text(msg::LeaveClan),
                               .Text = ::Text(msg::LeaveClanQuestion),
                               .OKAction = {this, &DialogClanDetails::LeftClan}});
}

void DialogClanDetails::LeftClan() {
    const ClanMember* own = OwnRecord();
    // A leader may leave only as the last member; with others present, the lead must be handed
    // over first.
    if (own && own->Post == ClanPost::Leader && _members.size() > 1) return Toast(msg::LeaderMustHandOver);
    // The membership ends even if the dialog has been closed by then.
    client().leftMemberComplete = Callback<int>::Unowned([dialog = Ref(this)](int status) {
        if (HasLeft(status)) ForgetOwnClan();
        if (dialog) dialog->LeftMemberComplete(status);
    });
    InvokeRepeating("LeftClan", 0, 1, [] { client().LeftMember(); });
}

void DialogClanDetails::LeftMemberComplete(int status) {
    // Settle stands first so that any awaited answer stops the repeated request, even a refusal
    // that leaves the dialog open.
    if (Settle("LeftClan") && HasLeft(status)) Close();
}
