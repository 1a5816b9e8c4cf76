/*
 * Runs the clan chat: it loads the clan, lays out the feed and keeps it and the member list in
 * step with the entries the server pushes. Reinitial asks for the clan until GetClanComplete
 * rebuilds the feed from the answer. From then on FrameStep takes the pushed entries from the
 * scene switcher's queue, adds rows for the new ones and applies their effect on requests and
 * members. The height of the scroll content, the list messageButtons and the rows on screen
 * describe the same feed and must change together.
 */
#include "social/clan/chat/clan_chat.h"

#include <fmt/core.h>

#include "core/pages/scene_switcher.h"
#include "core/protocol/client.h"
#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "msg/common.h"
#include "social/clan/clan_rules.h"
#include "social/clan/details/clan_details.h"
#include "social/clan/page/clan_screen.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/pictures.h"
#include "ui/text/text.h"
#include "ui/widgets/submit_fields.h"

namespace {

using Type = ClanMessageType;

constexpr float kTopMargin = 15;
// Room under the newest row, where the input line lies over the feed.
constexpr float kBottomMargin = 75;
constexpr float kPadding = 10;
constexpr float kTextIndent = 38;
constexpr Duration kGroupingTime = std::chrono::minutes(5);
constexpr float kFollowsNewsBelow = 0.1f;  // a reader who has scrolled further up is left in peace
constexpr float kScrollSeconds = 0.5f;
constexpr int kMessageNumbers = 99999;

bool IsMe(const std::string& playerId) {
    return playerId == SharedInfo::playerInfo.PlayerID;
}

// The distance from the top of one row to the top of the next. Adding and removing rows both use
// it, so the content height stays right.
float Pitch(const ClanItem& row) {
    return row.object().Size().y + kPadding;
}

}  // namespace

void ClanChat::Setup() {
    instance = this;
    input->Submit.Bind(this, &ClanChat::SUBMIT);
    btnSend->onClick.Add(this, &ClanChat::SUBMIT);
    btnMessage->onClick.Add(this, &ClanChat::BtnMessage_Click);
    btnClanDetails->onClick.Add(this, &ClanChat::BtnClanDetails_Click);
    btnFriendlyBattle->onClick.Add(this, &ClanChat::BtnFriendlyBattle_Click);
    btnCancelFriendlyBattle->onClick.Add(this, &ClanChat::BtnCancelFriendlyBattle_Click);
    client().requestProcessComplete.Bind(this, &ClanChat::RequestProcessComplete);
}

void ClanChat::BtnMessage_Click() {
    // The player is about to write, so the feed goes to its newest line, wherever it was scrolled
    // to.
    StartScroll();
    input->openKeyboard();
}

void ClanChat::BtnClanDetails_Click() {
    if (!IsLoading()) ShowDialog<DialogClanDetails>("DialogClanDetails").Initial(_clanData, false);
}

// The request goes out without a known clan id too: a player who has just been accepted learns it from the answer.
void ClanChat::Reinitial() {
    txtClanName->text = txtClanDescriptions->text = "";
    txtClanTrophy->text = txtMembersCount->text = txtOnlinePlayer->text = "0";
    client().getClanComplete.Bind(this, &ClanChat::GetClanComplete);
    // Reinitial can be called while an earlier request is still repeating. That one is stopped
    // first, and the new one asks at once and then every second until GetClanComplete cancels it.
    CancelInvoke("GetClanData");
    InvokeRepeating("GetClanData", 0, 1, [] { client().GetClan(); });
}

void ClanChat::GetClanComplete(const std::optional<ClanData>& data, const std::vector<ClanMember>& members) {
    // The answer brings the feed as a whole, so entries that queued up before it are dropped.
    SceneSwitcher::instance->uncommitedClanMessages.clear();
    CancelInvoke("GetClanData");
    // The members must be in place before the rows are made, because InstantiateButton looks up
    // the sender's name and post among them.
    _clanMembers = members;
    if (!data) return ForgetOwnClan();
    _clanData = *data;
    SharedInfo::playerClan.id = data->Id;
    SharedInfo::playerClan.name = data->Name;
    SharedInfo::playerClan.flag = data->Flag;

    imgFlag->sprite = ClanFlagPicture(data->Flag);
    txtClanName->text = data->Name;
    txtClanDescriptions->text = data->Banner;
    txtClanTrophy->text = std::to_string(data->Score);
    txtMembersCount->text = std::to_string(data->MemberCount);
    txtOnlinePlayer->text = "1";

    scrollRect->content->DestroyChildren();
    // The next row's place is worked out from this height, so it must be reset before the first
    // row is added. The list is cleared as well, or it would go on referring to destroyed rows.
    scrollRect->content->sizeDelta.y = kTopMargin;
    messageButtons.clear();
    for (const ClanMessage& entry : data->Messages) InstantiateButton(entry);
    // Position 0 is the bottom, where the newest entry is.
    scrollRect->SetVerticalPosition(0);
}

void ClanChat::FrameStep() {
    // Entries that waited while the page was away may be of an earlier clan; the awaited answer replaces them.
    if (!IsLoading()) TakePushedEntries();
    SendPendingAnswer();
    StepScroll();
}

void ClanChat::TakePushedEntries() {
    auto& queue = SceneSwitcher::instance->uncommitedClanMessages;
    if (queue.empty()) return;
    const bool allInView = scrollRect->content->Size().y <= scrollRect->object().Size().y;
    // Decided before rows are added, because new rows change both the height and the reader's
    // relative position.
    const bool follow = allInView || scrollRect->NormalizedPosition().y < kFollowsNewsBelow;
    // The queue is emptied by the exchange before the loop starts, so the loop works on entries of
    // its own.
    for (const ClanMessage& entry : std::exchange(queue, {})) {
        // An entry that is already shown gets no second row, but it is still processed below. A
        // removal depends on this, as it carries the id of the very row that it takes away.
        if (!FindIf(messageButtons, [&](const auto& row) { return row->Shows(entry.MessageId); })) {
            InstantiateButton(entry);
            if (follow) StartScroll();
        }
        ProcessMessage(entry);
    }
}

void ClanChat::ProcessMessage(const ClanMessage& msg) {
    if (msg.Type == Type::Joined || msg.Type == Type::AcceptJoin || msg.Type == Type::RejectJoin) {
        // A player may have more than one join request in the feed, so this goes on until none is
        // found. It ends because RemoveMessage takes the row out of the list.
        while (auto* row = FindRequest(Type::JoinRequest, &ClanMessage::PlayerId, msg.TargetPlayerId))
            RemoveMessage(row);
    }
    switch (msg.Type) {
        case Type::RemoveMessage:
            // The id alone does not tell which kind of request is meant, so both are tried.
            // RemoveMessage ignores a null row.
            RemoveMessage(FindRequest(Type::JoinRequest, &ClanMessage::MessageId, msg.MessageId));
            return RemoveMessage(FindRequest(Type::RequestBattle, &ClanMessage::MessageId, msg.MessageId));
        case Type::Joined: return AddMember(msg.PlayerId, msg.PlayerName);
        case Type::AcceptJoin: return AddMember(msg.TargetPlayerId, msg.TargetName);
        case Type::Left: return RemoveMember(msg.PlayerId);
        case Type::Revoke: return RemoveMember(msg.TargetPlayerId);
        case Type::ChangePost:
            if (auto* member = FindBy(_clanMembers, &ClanMember::Id, msg.TargetPlayerId)) member->Post = msg.NewPost;
            // The player's own post is also kept in SharedInfo and has to follow the change in the
            // member list.
            if (IsMe(msg.TargetPlayerId)) SharedInfo::playerClan.post = msg.NewPost;
            return;
        default: return;
    }
}

void ClanChat::AddMember(const std::string& id, const std::string& name) {
    // Joined and AcceptJoin both lead here, and a repeated entry is processed again, so a member
    // who is already listed must not be counted twice.
    if (FindBy(_clanMembers, &ClanMember::Id, id)) return;
    _clanMembers.push_back({.Id = id, .Name = name});
    CountMembers();
}

void ClanChat::RemoveMember(const std::string& id) {
    // When the player is the one who left or was removed, the whole clan is given up, not just one
    // entry in the list.
    if (IsMe(id)) return ForgetOwnClan();
    std::erase_if(_clanMembers, [&](const ClanMember& member) { return member.Id == id; });
    CountMembers();
}

void ClanChat::CountMembers() {
    // The length of the list replaces the count that came with the clan data.
    _clanData.MemberCount = Count(_clanMembers);
    txtMembersCount->text = std::to_string(_clanData.MemberCount);
}

// The line shows up when the server pushes it back.
void ClanChat::SUBMIT() {
    // Blank input is just cleared. If the text is refused or cannot be sent, the function returns
    // early and the field keeps it for another try.
    if (!Trim(input->Text()).empty()) {
        if (RefuseUndrawn(input->Text())) return;
        // The number is padded to five digits, so 42 becomes 00042 behind the player's display id.
        const auto id = fmt::format("{}{:05}", SharedInfo::playerInfo.DisplayId, Random::Range(1, kMessageNumbers));
        if (!client().ClanMessage(input->Text(), id)) return Toast(msg::NoConnection);
    }
    input->SetText("");
}

template <class Row>
Row& ClanChat::AppendRow(const Template& layout, float x, float y) {
    auto& row = Instantiate<Row>(layout, *scrollRect->content);
    row.object().At(x, y);
    // New rows go at the end, so the list runs from top to bottom. AppendText and RemoveMessage
    // both depend on that order.
    messageButtons.emplace_back(row);
    return row;
}

// The panel's height doubles as the place of the next row.
void ClanChat::InstantiateButton(ClanMessage msg) {
    if (msg.Type == Type::RequestBattle && IsMe(msg.PlayerId)) return;
    msg.Message = RemoveEmojies(msg.Message);
    const ClanMember* known = FindBy(_clanMembers, &ClanMember::Id, msg.PlayerId);
    // A sender who is no longer a member still gets a name, taken from the message itself.
    const ClanMember sender = known ? *known : ClanMember{.Id = msg.PlayerId, .Name = msg.PlayerName};

    float& height = scrollRect->content->sizeDelta.y;
    // Positions run downwards from 0. In an empty feed of height 15, the first row goes to -15. A
    // row 98 high then takes 108 with its padding, so the height becomes 75 + 123 = 198 and the
    // next row goes to -(198 - 75) = -123.
    float y = -std::max(height - kBottomMargin, kTopMargin);
    if (msg.Type == Type::Normal) {
        y -= AppendText(msg, sender, y);
    } else if (msg.Type == Type::JoinRequest || msg.Type == Type::RequestBattle) {
        auto& row =
            AppendRow<ClanRequestItem>(msg.Type == Type::JoinRequest ? prefClanRequest : prefClanBattleRequest, 0, y);
        row.Initial(msg, FindBy(_clanMembers, &ClanMember::Id, SharedInfo::playerInfo.PlayerID),
                    {this, &ClanChat::ClanRequest_Click});
        y -= Pitch(row);
    } else if (const Template* layout = EventTemplate(msg)) {
        auto& row = AppendRow<ClanEventItem>(*layout, 0, y);
        row.Initial(msg, sender);
        y -= Pitch(row);
    }
    height = kBottomMargin - y;
}

// Returns the room that it took.
float ClanChat::AppendText(const ClanMessage& msg, const ClanMember& sender, float y) {
    // Only the very last row can take more text. An event or request in between makes the cast
    // fail and starts a new row.
    auto* last = messageButtons.empty() ? nullptr : dynamic_cast<ClanMessageItem*>(messageButtons.back().get());
    // The time is measured from the last message, not the first. Messages at 0, 4 and 8 minutes
    // therefore share a row, although the span is over five.
    if (last && last->_message.PlayerId == msg.PlayerId && msg.Date - last->GetLastMessage().Date <= kGroupingTime) {
        // The row's padding was counted when it was added, so only the growth is returned.
        return last->AddMessage(msg);
    }
    auto& row = IsMe(msg.PlayerId) ? AppendRow<ClanMessageItem>(prefMyClanMessage, -kTextIndent, y)
                                   : AppendRow<ClanMessageItem>(prefClanMessage, kTextIndent, y);
    row.Initial(msg, sender);
    return Pitch(row);
}

const Template* ClanChat::EventTemplate(const ClanMessage& msg) const {
    switch (msg.Type) {
        case Type::Joined:
        case Type::AcceptJoin: return &prefClanEventOrange;
        case Type::RejectJoin: return &prefClanEventGreen;
        case Type::Left:
        case Type::Revoke: return &prefClanEventBlue;
        case Type::ChangePost:
            // A change that leaves the post as it was is not worth a row.
            if (msg.OldPost == msg.NewPost) return nullptr;
            return msg.OldPost < msg.NewPost ? &prefClanEventGreen : &prefClanEventMagenta;
        default: return nullptr;
    }
}

// The field is passed as a member pointer, so one search serves both player ids and message ids.
// It returns the first match from the top, or null.
ClanRequestItem* ClanChat::FindRequest(Type type, std::string ClanMessage::*field, const std::string& id) const {
    const auto* found = FindIf(
        messageButtons, [&](const auto& row) { return row->_message.Type == type && row->_message.*field == id; });
    return found ? dynamic_cast<ClanRequestItem*>(found->get()) : nullptr;
}

void ClanChat::RemoveMessage(ClanItem* row) {
    if (!row) return;
    // Measured while the row still exists; the same figure is taken off the content height at the
    // end.
    const float pitch = Pitch(*row);
    // The row leaves the list before its object is destroyed, and the returned iterator marks the
    // first row below it. Rows above stay where they are.
    const auto next = messageButtons.erase(std::ranges::find(messageButtons, row, &Ref<ClanItem>::get));
    std::for_each(next, messageButtons.end(), [pitch](const auto& later) { later->MoveUp(pitch + 1); });
    row->object().Destroy();
    scrollRect->content->sizeDelta.y -= pitch;
}

void ClanChat::StartScroll() {
    // Starting again during a scroll resets its time, so a burst of entries makes one longer
    // scroll.
    scrollTime = 0;
    doScroll = true;
}

void ClanChat::StepScroll() {
    if (!doScroll) return;
    // Moves from the present position towards 0, the bottom. The share grows from 0 to nearly 1
    // within half a second, so the movement starts gently, and rows added on the way are taken
    // into account.
    scrollRect->SetVerticalPosition(Lerp(scrollRect->NormalizedPosition().y, 0.f, scrollTime / kScrollSeconds));
    scrollTime += Time::Delta();
    doScroll = scrollTime < kScrollSeconds;
}
