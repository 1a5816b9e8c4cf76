/*
 * Fills the rows of the clan's feed and keeps them up to date. ClanChat instantiates a row and
 * calls its Initial once, which stores the message, writes the texts and connects the buttons. A
 * text row can then take further messages and grow. Row heights are set from the measured text,
 * and ClanChat relies on them to place what follows. Each frame a row goes on with its slide, and
 * a text row also renews its date from time to time.
 */
#include "social/clan/chat/chat_rows.h"

#include "core/util/time_text.h"
#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "msg/clans.h"
#include "social/clan/details/member_info.h"
#include "ui/text/message_manager.h"
#include "ui/text/text.h"

namespace {

using namespace std::chrono_literals;

constexpr float kDateRefreshSeconds = 25;
constexpr Vec2 kBesideName{30, -7};
constexpr Vec2 kBelowRow{0, -15};

// A name inside a sentence keeps its own direction and does not turn the sentence round.
std::string Isolated(const std::string& name) {
    // The two characters are Unicode's first strong isolate and its closing mark. They must stay a
    // pair, or the isolation would run on into the rest of the sentence.
    return "\u2068" + name + "\u2069";
}

// Returns the height that the text needs.
float Write(Label& label, const std::string& text) {
    // Line breaks become spaces, so a message cannot stretch its row with empty lines; it still
    // wraps at the label's width.
    label.text = ReplaceAll(text, "\n", " ");
    return label.object().sizeDelta.y = label.PreferredHeight();
}

std::string EventText(const ClanMessage& event, const std::string& senderName) {
    const std::string sender = Isolated(senderName);
    const std::string target = Isolated(event.TargetName);
    switch (event.Type) {
        case ClanMessageType::Joined: return Text(msg::MemberJoined, sender);
        case ClanMessageType::Left: return Text(msg::MemberLeft, sender);
        case ClanMessageType::AcceptJoin: return Text(msg::MemberAccepted, target, sender);
        case ClanMessageType::RejectJoin: return Text(msg::MemberRejected, target, sender);
        case ClanMessageType::Revoke: return Text(msg::MemberRemoved, target, sender);
        // What remains is a change of rank. A higher new post reads as a promotion, and the rest
        // as a demotion; ClanChat::EventTemplate gives no row to a change between equal posts.
        default:
            return Text(event.OldPost < event.NewPost ? msg::MemberPromoted : msg::MemberDemoted, target, sender,
                        MessaageManager::GetclanPostName(event.NewPost));
    }
}

}  // namespace

std::string MessageAgeText(DateTime date, DateTime now) {
    const Duration age = now - date;
    // An age of 40 seconds gives no text, five minutes gives a "time ago" text, and exactly 30
    // days already gives the date.
    if (age < 1min) return {};
    if (age < std::chrono::days(30)) return Text(msg::TimeAgo, TovLibrary::TimeSpanToText(age));
    return TovLibrary::DateToString(date);
}

void ClanItem::MoveUp(float offset) {
    // A row at rest starts from where it stands. One that is still sliding keeps its old target,
    // so two moves of 50 in quick succession add up to 100 instead of losing the rest of the
    // first.
    if (_remainingTime <= 0) targetPosition = object().anchoredPosition;
    targetPosition.y += offset;
    _remainingTime += maxMoveTime;
}

void ClanItem::FrameStep() {
    if (_remainingTime <= 0) return;
    _remainingTime = std::max(_remainingTime - Time::Delta(), 0.f);
    // The weight is on the present position and falls to 0 with the time left, so the last step
    // lands exactly on the target.
    object().At(Lerp(targetPosition, object().anchoredPosition, _remainingTime / maxMoveTime));
}

void ClanMessageItem::Initial(const ClanMessage& msg, const ClanMember& member) {
    _message = msg;
    messages = {msg};
    lastRectTransform = txtMessage->object();
    const float reserved = lastRectTransform->sizeDelta.y;
    // The row already has room for the template's line, so only the difference is added. With 35
    // reserved and 62 needed, a row of 98 becomes 125.
    object().sizeDelta.y += Write(*txtMessage, msg.Message) - reserved;
    txtPlayerName->text = member.Name;
    txtPlayerPost->text = MessaageManager::GetclanPostName(member.Post);
    button->onClick.Add(this, [this] {
        DialogBoxMemberInfo::Open(txtPlayerName->object().Position() + kBesideName, "", _message.PlayerId);
    });
}

// Adds another label under the last one, in the same row. Initial must have run, since the
// position, size and format are copied from what it set up.
float ClanMessageItem::AddMessage(const ClanMessage& msg) {
    messages.push_back(msg);
    const Object& last = *lastRectTransform;
    Object& line = last.parent()->AddChild(last.name).Anchored(last.anchorMin).Pivoted(last.pivot).Sized(last.Size());
    // The last label's height was fitted to its text by Write, so this is where that text ends.
    line.At(last.anchoredPosition - Vec2{0, last.Size().y});
    auto& label = line.Add<Label>();
    // Copies only the format part of the label, so the text and the object remain the new label's
    // own. The colour is copied separately.
    static_cast<TextFormat&>(label) = *txtMessage;
    label.color = txtMessage->color;
    lastRectTransform = line;

    const float height = Write(label, msg.Message);
    object().sizeDelta.y += height;
    return height;
}

bool ClanMessageItem::Shows(const std::string& messageId) const {
    // The row stands for several messages. Checking only the first would let a later one appear
    // twice when the server pushes it again.
    return FindBy(messages, &ClanMessage::MessageId, messageId) != nullptr;
}

void ClanMessageItem::FrameStep() {
    updateTime -= Time::Delta();
    // The timer starts at 0, so the date is written on the first frame. It is the date of the
    // row's first message, even after others have been added.
    if (updateTime <= 0) {
        updateTime = kDateRefreshSeconds;
        txtDate->text = MessageAgeText(_message.Date, Time::Wall());
    }
    // This override replaces the base step, so the slide has to be called for here.
    ClanItem::FrameStep();
}

void ClanRequestItem::Initial(const ClanMessage& msg, const ClanMember* me, Click click) {
    _message = msg;
    const bool join = msg.Type == ClanMessageType::JoinRequest;
    txtTitle->text = Text(join ? msg::WantsToJoin : msg::WantsFriendlyBattle, Isolated(msg.PlayerName));
    button->onClick.Add(this,
                        [this] { DialogBoxMemberInfo::Open(txtTitle->object().Position(), "", _message.PlayerId); });

    // Each button gets its own copy of `click`, while the player's id is read from the stored
    // message when the button is pressed.
    const auto answer = [this, click](ClanRequestProcess doWhat) {
        return [this, click, doWhat] { click(_message.PlayerId, doWhat); };
    };
    btnAccept->onClick.Add(this, answer(ClanRequestProcess::AcceptJoin));
    btnDecline->onClick.Add(this, answer(ClanRequestProcess::RecjectJoin));
    btnAcceptBattle->onClick.Add(this, answer(ClanRequestProcess::AcceptJoin));
    // Only someone above plain member may answer a join request. Without an entry for the player,
    // `me` is null and both buttons stay off. The battle button has no such condition.
    btnAccept->interactable = btnDecline->interactable = me && me->Post != ClanPost::Member;
}

void ClanRequestItem::DisableButtons() {
    btnAccept->interactable = btnDecline->interactable = btnAcceptBattle->interactable = false;
}

void ClanEventItem::Initial(const ClanMessage& msg, const ClanMember& member) {
    _message = msg;
    txtMessage->text = EventText(msg, member.Name);
    const bool aboutSender = msg.Type == ClanMessageType::Joined || msg.Type == ClanMessageType::Left;
    // For joining and leaving, the sender is the subject. Otherwise it is the target, of whom only
    // the id is known here, so the display id keeps its default.
    const ClanMember subject = aboutSender ? member : ClanMember{.Id = msg.TargetPlayerId};
    btn->onClick.Add(this, [this, subject] {
        DialogBoxMemberInfo::Open(object().Position() + kBelowRow, subject.DisplayId, subject.Id);
    });
}
