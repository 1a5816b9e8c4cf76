/*
 * Fills two tabs with rows made from UIController::Inbox and lets the player claim gifts. Launch
 * creates the rows, places them through LayOut and stores the newest date as seen. Each row
 * remembers the position of its message in the shared inbox, and a click passes that index back.
 * Claiming a gift therefore has to remove the message, remove its row and renumber the later rows
 * together, after which CloseGaps slides the rest up.
 */
#include "ui/inbox/dialog_inbox.h"

#include "core/protocol/client.h"
#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "menu/main/menu_controller.h"
#include "msg/common.h"
#include "ui/inbox/inbox_rows.h"
#include "ui/inbox/last_seen.h"
#include "ui/rewards/credits.h"
#include "ui/rewards/icon_flight.h"
#include "ui/text/text.h"
#include "ui/widgets/tab_button.h"

namespace {

using MessageType = C_Inbox::MessageType;

constexpr float kListMargin = 15;
constexpr float kShortestList = 500;
constexpr float kSlideSeconds = 1;

}  // namespace

void DialogAbout::Launch() {
    // With no date stored, the present time stands in, so messages already there do not count as
    // unseen.
    const DateTime lastSeen = LastMessageSeenDate().value_or(Time::Wall());
    DateTime newest = FromLocalCalendar({.year = 1900});
    const std::vector<C_Inbox>& inbox = UIController::Inbox;
    // Runs backwards, so the last message of the inbox gets the top row of its tab.
    for (int index = Count(inbox) - 1; index >= 0; --index) {
        newest = std::max(newest, inbox[index].EventDate);
        AddRow(inbox[index], index, inbox[index].EventDate > lastSeen);
    }
    for (Tab* tab : {&messages, &clanMessages}) LayOut(*tab);
    StoreLastMessageSeenDate(newest);
    UIController::instance->ShowMessagesNotification();
}

const Template* DialogAbout::TemplateFor(const C_Inbox& message) const {
    switch (message.Type) {
        case MessageType::ResetTrophyGift: return &InboxGiftTemplate;
        case MessageType::ClientSideMessage: return &InboxMessageTemplate;
        case MessageType::UpdateDialog: return &InboxUpdateDialogTemplate;
        case MessageType::ClanMessage: return &InboxClanMessageTemplate;
        default: return nullptr;
    }
}

void DialogAbout::AddRow(const C_Inbox& message, int index, bool unseen) {
    const Template* layout = TemplateFor(message);
    // A type without a template gets no row, though its date still counts towards the newest and
    // its place still counts in the indices.
    if (!layout) return;
    Tab& tab = message.Type == MessageType::ClanMessage ? clanMessages : messages;
    auto& row = Instantiate<IInboxItem>(*layout, *tab.panel);
    row.Init(message, index);
    if (auto* gift = row.object().Get<InboxGift>()) gift->Click.Bind(this, &DialogAbout::InboxGift_Click);
    tab.rows.emplace_back(row);
    tab.unseen += unseen;
}

// The top of each row, and last the end of the list.
std::vector<float> DialogAbout::RowPlaces(const Tab& tab) const {
    // Holds one entry more than there are rows. Two rows 100 high with a padding of 10 give -15,
    // -125 and -235.
    std::vector<float> places{-kListMargin};
    for (const auto& row : tab.rows) places.push_back(places.back() - row->object().Size().y - padding);
    return places;
}

void DialogAbout::LayOut(Tab& tab) {
    const std::vector<float> places = RowPlaces(tab);
    for (int i = 0; i < Count(tab.rows); ++i) tab.rows[i]->object().At(0, places[i]);
    // For an end at -235 the content is 15 + 235 = 250 high, so the minimum of 500 applies.
    tab.panel->sizeDelta.y = std::max(kListMargin - places.back(), kShortestList);
    tab.emptyNote->SetActive(tab.rows.empty());
    tab.badge->SetActive(tab.unseen > 0);
    tab.txtCount->text = std::to_string(tab.unseen);
    // The handler keeps a reference to the tab, so LayOut may only be given one that lives as long
    // as the dialog.
    tab.button->button->onClick.Add(this, [this, &tab] { Select(tab); });
}

void DialogAbout::Select(const Tab& chosen) {
    for (Tab* tab : {&messages, &clanMessages}) {
        tab->page->SetActive(tab == &chosen);
        tab->button->value = tab == &chosen;
    }
    chosen.badge->SetActive(false);
}

void DialogAbout::InboxGift_Click(int index) {
    std::vector<C_Inbox>& inbox = UIController::Inbox;
    const C_Inbox* gift = ElementAt(inbox, index);
    if (!gift || gift->Type != MessageType::ResetTrophyGift) return;
    // Without a connection nothing has changed yet, and the gift can be claimed again.
    if (!client().OpenGift(index)) return Toast(msg::NoConnection);

    OwedReward(ResourceType::Gem, gift->Value).CreditOnLanding();
    FlyToCounter(object(), ResourceType::Gem);
    inbox.erase(inbox.begin() + index);
    RemoveAMessage(index);
}

void DialogAbout::RemoveAMessage(int index) {
    // Gifts are placed in the messages tab, so only that one is searched. The row must exist, as
    // the result is used without a test.
    const auto claimed = std::ranges::find(messages.rows, index, [](const auto& row) { return row->GetIndex(); });
    (*claimed)->object().Destroy();
    messages.rows.erase(claimed);
    messages.emptyNote->SetActive(messages.rows.empty());
    // Both tabs index the same inbox: when message 3 goes, rows 4 and 5 become 3 and 4 in
    // whichever tab they are.
    for (const Tab* tab : {&messages, &clanMessages}) {
        for (const auto& row : tab->rows) {
            if (row->GetIndex() > index) row->DecIndex();
        }
    }
    // A slide still running holds goals for the old set of rows, which no longer match by
    // position.
    sliding_.Stop();
    sliding_ = Start(CloseGaps());
}

Sequence DialogAbout::CloseGaps() {
    const std::vector<float> goals = RowPlaces(messages);
    for (float elapsed = 0; elapsed < kSlideSeconds;) {
        elapsed += Time::Delta();
        for (int i = 0; i < Count(messages.rows); ++i) {
            float& y = messages.rows[i]->object().anchoredPosition.y;
            // Moves on from the current height, so a row caught in mid-slide does not jump. Half a
            // second in, a frame covers half of the remaining distance.
            y = Lerp(y, goals[i], elapsed / kSlideSeconds);
        }
        co_await NextFrame();
    }
}
