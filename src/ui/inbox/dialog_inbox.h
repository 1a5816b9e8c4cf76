#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "ui/dialogs/dialog.h"

class IInboxItem;
class InboxGift;
class TabButton;
struct C_Inbox;

// The inbox: gifts and news on one tab, the clan's broadcasts on the other, the newest on top. Opening it marks
// everything as seen.
class DialogAbout final : public Dialog {
public:
    struct Tab {
        Ref<TabButton> button;
        Ref<Object> page;
        Ref<Object> panel;  // holds the rows
        Ref<Object> badge;
        Ref<Label> txtCount;
        Ref<Object> emptyNote;
        std::vector<Ref<IInboxItem>> rows = {};  // from the top down
        int unseen = 0;
    };

    Tab messages;
    Tab clanMessages;
    Template InboxGiftTemplate;
    Template InboxMessageTemplate;
    Template InboxUpdateDialogTemplate;
    Template InboxClanMessageTemplate;
    float padding = 7;

private:
    void Launch() override;

    const Template* TemplateFor(const C_Inbox& message) const;
    void AddRow(const C_Inbox& message, int index, bool unseen);
    void LayOut(Tab& tab);
    void Select(const Tab& chosen);
    void InboxGift_Click(int index);
    void RemoveAMessage(int index);
    std::vector<float> RowPlaces(const Tab& tab) const;
    Sequence CloseGaps();

    SequenceHandle sliding_;
};
