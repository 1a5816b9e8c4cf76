#pragma once

#include "social/clan/clan_records.h"
#include "ui/dialogs/dialog.h"

class ClanForm;
class InputField;

// The leader edits the clan here. Nothing changes until the server has taken it.
class DialogClanSettings final : public Dialog {
public:
    void Initial(const ClanData& clanData);

    Ref<ClanForm> form;
    Ref<Button> btnCreate;  // saves

private:
    void Save();
    void UpdateClanComplete(int result);
};

// A letter from a leader or co-leader to every member's inbox.
class DialogSendClanMessage final : public Dialog {
public:
    Ref<Button> btnSend;
    Ref<InputField> inputFieldMessage;

private:
    void Launch() override;
    void BtnSend_Click();
};
