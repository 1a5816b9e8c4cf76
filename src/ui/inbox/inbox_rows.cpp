/*
 * Fills the rows of the inbox from their messages. Init does what rows share and then calls the
 * Fill of the row's kind, which writes the texts and hooks up the button. The layout must have
 * linked the labels and buttons before that.
 */
#include "ui/inbox/inbox_rows.h"

#include "core/state/player_record.h"
#include "core/util/time_text.h"
#include "engine/core/strings.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "msg/dialogs.h"
#include "social/clan/details/member_info.h"
#include "ui/notices/dialog_whats_new.h"
#include "ui/text/message_manager.h"
#include "ui/text/text.h"

// The date is written before Fill, so that a kind of row can replace it, as InboxGift does.
void IInboxItem::Init(const C_Inbox& data, int index) {
    SetIndex(index);
    txtDate->text = TovLibrary::DateToString(data.EventDate);
    Fill(data);
}

void InboxGift::Fill(const C_Inbox& data) {
    txtTitle->text = Text(msg::SeasonGiftTitle);
    txtComments->text = Text(msg::SeasonGiftText, 1);
    txtGem->text = std::to_string(data.Value);
    txtDate->text = TovLibrary::PersianDateToString(data.EventDate);
    // The index is read at the tap, not now: a gift filled as 3 and then moved up by DecIndex
    // reports 2.
    btnOK->onClick.Add(this, [this] { Click(GetIndex()); });
}

void InboxMessage::Fill(const C_Inbox& data) {
    const auto number = ParseInt(data.Message);
    // Without a number the title and text stay as they were built, and only the date shows.
    if (!number) return;
    txtTitle->text = MessaageManager::GetInboxMessageTitle(*number);
    txtComments->text = MessaageManager::GetInboxMessage(*number);
}

void InboxUpdateDialog::Fill(const C_Inbox& data) {
    constexpr int kFirstFullCode = 21;  // the first versions were announced by their hundreds
    const auto number = ParseInt(data.Message);
    btnOK->object().SetActive(number.has_value());
    if (!number) return;
    // 20 becomes 2000, while 21 is taken as it is.
    const int verCode = *number < kFirstFullCode ? ToInt(*number * 100.0) : *number;
    txtTitle->text = Text(msg::NewVersion);
    txtComments->text = VersionNotes(verCode);
    btnOKText->text = Text(msg::SeeWhatsNew);
    btnOK->onClick.Add(this, [verCode] { DialogUpdateFeatures::Open(verCode); });
}

void InboxClanMessage::Fill(const C_Inbox& data) {
    txtTitle->text = data.SenderName;
    txtComments->text = data.Message;
    // The sender is copied, as the message may be gone by the time of the tap. The position is
    // read then, since rows can move.
    btn->onClick.Add(this, [this, senderId = data.SenderId] {
        DialogBoxMemberInfo::Open(object().Position() + Vec2{0, -15}, "", senderId);
    });
}
