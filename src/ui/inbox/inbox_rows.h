#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

class Button;
class Label;
struct C_Inbox;

// A row of the inbox. It names its message by that message's place in the menu's list.
class IInboxItem : public Component {
public:
    Ref<Label> txtTitle;
    Ref<Label> txtComments;
    Ref<Label> txtDate;

    void Init(const C_Inbox& data, int index);
    void SetIndex(int index) { Index = index; }
    int GetIndex() const { return Index; }
    void DecIndex() { --Index; }

private:
    virtual void Fill(const C_Inbox& data) = 0;

    int Index = 0;
};

// A gift of gems, with a button to claim it.
class InboxGift final : public IInboxItem {
public:
    Ref<Label> txtGem;
    Ref<Button> btnOK;
    Callback<int> Click;

private:
    void Fill(const C_Inbox& data) override;
};

// One of the numbered texts.
class InboxMessage final : public IInboxItem {
    void Fill(const C_Inbox& data) override;
};

// The announcement of a version, with a button that opens its notes.
class InboxUpdateDialog final : public IInboxItem {
public:
    Ref<Button> btnOK;
    Ref<Label> btnOKText;

private:
    void Fill(const C_Inbox& data) override;
};

// A clan leader's broadcast. A tap shows who sent it.
class InboxClanMessage final : public IInboxItem {
public:
    Ref<Button> btn;

private:
    void Fill(const C_Inbox& data) override;
};
