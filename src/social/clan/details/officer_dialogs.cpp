#include "social/clan/details/officer_dialogs.h"

#include "core/protocol/client.h"
#include "core/state/shared_info.h"
#include "engine/core/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "msg/clans.h"
#include "msg/common.h"
#include "social/clan/chat/clan_chat.h"
#include "social/clan/page/clan_form.h"
#include "social/clan/page/clan_screen.h"
#include "ui/text/text.h"

namespace {

enum UpdateResult { kSaved, kNoClan, kNotAllowed };

void AdoptSettings(const ClanSettings& saved) {
    SharedInfo::playerClan.name = saved.name;
    SharedInfo::playerClan.flag = saved.flag;
    if (ClanChat::instance) ClanChat::instance->Reinitial();
}

}  // namespace

void DialogClanSettings::Initial(const ClanData& clanData) {
    form->Fill(clanData);
    btnCreate->onClick.Add(this, &DialogClanSettings::Save);
}

void DialogClanSettings::Save() {
    const auto settings = form->CheckedSettings();
    if (!settings) return;
    // The clan has changed even if the dialog has been closed by then.
    client().updateClanComplete = Callback<int>::Unowned([dialog = Ref(this), settings](int result) {
        if (result == kSaved) AdoptSettings(*settings);
        if (result == kNoClan) ForgetOwnClan();
        if (dialog) dialog->UpdateClanComplete(result);
    });
    // A second save starts a second repetition beside the first; the first answer stops both.
    InvokeRepeating("UpdateClan", 0, 1, [settings] { client().UpdateClan(*settings); });
}

void DialogClanSettings::UpdateClanComplete(int result) {
    if (!IsInvoking("UpdateClan")) return;
    CancelInvoke("UpdateClan");
    if (result == kSaved) OkButton_Click();
    if (result == kNotAllowed) Toast(msg::RankDoesNotAllow);
}

void DialogSendClanMessage::Launch() {
    btnSend->onClick.Add(this, &DialogSendClanMessage::BtnSend_Click);
}

void DialogSendClanMessage::BtnSend_Click() {
    const std::string message = Trim(inputFieldMessage->Text());
    if (message.empty()) return Toast(msg::WriteSomethingFirst);
    if (RefuseUndrawn(message)) return;
    // Offline the broadcast is not sent. The dialog stays with the typed text, so that a broadcast that never left
    // does not look sent and can go once the connection is back.
    if (!client().ClanPushMessage(message)) return Toast(msg::NoConnection);
    Close();
}
