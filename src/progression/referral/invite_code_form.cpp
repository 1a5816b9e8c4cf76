/*
 * Sends the typed invite code and handles the answer. A click or a submit leads to
 * btnSendCode_Click; the answer first goes through BookAcceptedCode into the cache and the wallet,
 * and then the form, if it still exists, shows a toast or the reward and fires accepted. The
 * button's interactable flag doubles as the lock against a second request.
 */
#include "progression/referral/invite_code_form.h"

#include "core/protocol/client.h"
#include "core/state/shared_info.h"
#include "engine/core/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "msg/referral.h"
#include "tutorial/gift_popup.h"
#include "ui/rewards/credits.h"
#include "ui/text/text.h"

namespace {

constexpr float kResendDelay = 1;

// These four statuses refuse the code. Another status counts as acceptance, both for the booking
// and for the accepted callback.
bool IsRefusal(const std::string& status) {
    return status == "invalid" || status == "full" || status == "invited_before" || status == "another";
}

void BookAcceptedCode(int gems, int metal) {
    auto& data = SharedInfo::cache.referralFriendsData;
    if (!data) data.emplace();
    data->invitionCodeEntered = true;
    const ShopStuffType reward = SharedInfo::cache.gameConfigs.EnterReferIdReward_Type;
    if (reward == ShopStuffType::Gem) TakeServerTotalOnLanding(ResourceType::Gem, gems);
    if (reward == ShopStuffType::Metal) TakeServerTotalOnLanding(ResourceType::Metal, metal);
}

}  // namespace

void InviteCodeForm::Launch() {
    btnSend->onClick.Add(this, &InviteCodeForm::btnSendCode_Click);
    inputCode->onSubmit.Add(this, &InviteCodeForm::btnSendCode_Click);
}

void InviteCodeForm::btnSendCode_Click() {
    const std::string code = Trim(inputCode->Text());
    // A submit from the input field does not pass through the button, so the lock has to be
    // checked here as well.
    if (code.empty() || !btnSend->interactable) return;
    btnSend->interactable = false;
    Invoke("EnableBtnSendCode", kResendDelay, &InviteCodeForm::EnableBtnSendCode);
    client().SetReferId(code);
    // The reward is booked even if the form is gone when the answer comes.
    client().setReferIdComplete.Bind(&client(), [form = Ref(this)](const std::string& status, int gems, int metal) {
        if (!IsRefusal(status)) BookAcceptedCode(gems, metal);
        if (form) form->setReferIdComplete(status);
    });
}

void InviteCodeForm::EnableBtnSendCode() {
    // When the answer comes before the timer, the timer must go too, or it could reopen the button
    // in the middle of the next request.
    CancelInvoke("EnableBtnSendCode");
    btnSend->interactable = true;
}

void InviteCodeForm::setReferIdComplete(const std::string& status) {
    EnableBtnSendCode();
    if (status == "invalid") Toast(msg::InviteCodeInvalid);
    if (status == "full") Toast(msg::InviterIsFull);
    if (status == "invited_before") Toast(msg::InviterIsOwnGuest);
    // "another" ends here without a toast.
    if (IsRefusal(status)) return;

    const GameConfig& config = SharedInfo::cache.gameConfigs;
    const bool inGems = config.EnterReferIdReward_Type == ShopStuffType::Gem;
    const bool paid = inGems || config.EnterReferIdReward_Type == ShopStuffType::Metal;
    if (paid && (status == "ok" || status == "already")) {
        (inGems ? gemGift : metalGift)->Show(config.EnterReferIdReward_Value);
    }
    accepted(paid);
}
