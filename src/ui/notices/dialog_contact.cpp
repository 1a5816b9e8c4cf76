/*
 * Fills the contact dialog, opens its links and claims the gift of gems. While the gift is
 * unclaimed, the photo page button asks the server for it, and the page opens when the answer
 * comes; afterwards the button opens the page at once. The flag in SharedInfo::cache decides this
 * and also which of the two gift pictures shows.
 */
#include "ui/notices/dialog_contact.h"

#include "core/protocol/client.h"
#include "core/state/shared_info.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "msg/dialogs.h"
#include "platform/services.h"
#include "ui/rewards/credits.h"
#include "ui/rewards/icon_flight.h"
#include "ui/text/text.h"

void DialogContactUs::Launch() {
    const int gems = SharedInfo::cache.gameConfigs.InstagramGiftGem;
    ShowGift();
    txtGemReward->text = std::to_string(gems);
    txtDescription->text = ::Text(msg::FollowForGems, gems);
    btnInstagram->onClick.Add(this, &DialogContactUs::Follow);
    btnTelegram->onClick.Add(this, [] { platform::Device().links.Open(SharedInfo::settings.SupportTelegramAddress); });
    btnWhatsapp->onClick.Add(this, [] { platform::Device().links.Open(SharedInfo::settings.SupportWhatsapp); });
}

void DialogContactUs::ShowGift() {
    objClaimed->SetActive(SharedInfo::cache.InstagramGiftRecieved);
    objGem->SetActive(!SharedInfo::cache.InstagramGiftRecieved);
}

void DialogContactUs::Follow() {
    if (SharedInfo::cache.InstagramGiftRecieved) {
        platform::Device().links.Open(SharedInfo::settings.InstagramAddress);
    } else {
        // Asks without delay and then again each second until an answer cancels it, so more than
        // one request may be under way.
        InvokeRepeating("GetInstagramGem", 0, 1, &DialogContactUs::GetInstagramGem);
    }
}

void DialogContactUs::GetInstagramGem() {
    client().getInstagramGiftComplete.Bind(this, &DialogContactUs::GetInstagramGiftComplete);
    client().GetInstagramGift();
}

void DialogContactUs::GetInstagramGiftComplete(const std::string&, int gem) {
    CancelInvoke("GetInstagramGem");
    // Several requests can bring several answers. The first sets the flag and the others stop
    // here, so the page opens and the gems fly just once.
    if (std::exchange(dataRecieved, true)) return;
    platform::Device().links.Open(SharedInfo::settings.InstagramAddress);
    // Must come before ShowGift, which reads it to swap the pictures.
    SharedInfo::cache.InstagramGiftRecieved = true;
    ShowGift();
    FlyToCounter(objGem, ResourceType::Gem, {.eachDelay = 0.1f});
    TakeServerTotalOnLanding(ResourceType::Gem, gem);
}
