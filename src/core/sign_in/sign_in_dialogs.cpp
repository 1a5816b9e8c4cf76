/*
 * Fills the dialogs that can interrupt sign-in and connects their buttons. The offer to restore an
 * account goes through one function, which locks the back panel, opens the dialog and hands over
 * address and name joined in one string. The dialog takes that string apart again for its text.
 */
#include "core/sign_in/sign_in_dialogs.h"

#include "core/state/shared_info.h"
#include "core/util/time_text.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "msg/sign_in.h"
#include "platform/services.h"
#include "shop/market.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/text/message_manager.h"
#include "ui/text/text.h"

namespace {

// The Persian build is handed out by a store, the others by direct download.
void OpenNewVersion() {
    auto& links = platform::Device().links;
    // The store page is tried in the Persian build alone, and if it does not open, the direct link
    // is used after all.
    const bool inStore = MessaageManager::DefaultLanguage == Languages::Persian && StoreManager::ShowMarket_AppPage();
    if (!inStore) links.Open(SharedInfo::settings.PackageAddress);
}

}  // namespace

void DialogUpdate::Launch() {
    CancelAction.Clear();
    YesButton->onClick.Add(this, OpenNewVersion);
}

void DialogBanned::Initial(BanReason reason, DateTime until) {
    // Worked out once, on opening; the text does not count down.
    const std::string timeLeft = TovLibrary::TimeSpanToText(until - Time::Wall());
    txtMessage->text = FillPlaceholders(MessaageManager::GetBanReason(reason), {timeLeft});
    btnOK->onClick.Add(this, &Dialog::OkButton_Click);
}

void DialogRestoreAccount::Setup() {
    // Runs the action directly instead of through OkButton_Click.
    OKButton->onClick.Add(this, [this] { OkAction(*this); });
    Dialog::Setup();
}

void DialogRestoreAccount::Init() {
    const auto parts = Split(list, ':');
    Text->text = ::Text(msg::RestoreAccountQuestion);
    // A list of "address:Ann" shows Ann; one without a colon shows an empty name.
    txtComments->text = ::Text(msg::AccountFound, parts.size() > 1 ? parts[1] : "");
}

void OfferToRestore(const std::string& address, const std::string& displayName, DialogAction restore,
                    DialogAction decline) {
    DialogManager::instance->disableBackPanelClick = true;
    auto& dialog = ShowDialog<DialogRestoreAccount>(
        "DialogRestoreAccount", {.OKAction = std::move(restore), .CancelAction = std::move(decline)});
    // Init reads the list, so it has to be filled first.
    dialog.list = address + ":" + displayName;
    dialog.Init();
}
