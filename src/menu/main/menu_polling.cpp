/*
 * Keeps the menu's data in step with the server. Most requests are sent by a named repeating
 * timer, and the handler of the answer cancels that timer by the same name, so a lost request is
 * simply sent again. Handlers put the answer into SharedInfo or the controller first and then
 * refresh the buttons and badges that read it. ListenToServer binds the handlers and starts the
 * first polls; the polls for bundles and referral friends are started elsewhere.
 */
#include "core/protocol/client.h"
#include "core/sign_in/restart.h"
#include "core/state/player_pref_keys.h"
#include "core/state/shared_info.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "garage/tanks/tank_changer.h"
#include "menu/main/menu_controller.h"
#include "menu/reminders.h"
#include "msg/common.h"
#include "msg/menu.h"
#include "platform/services.h"
#include "progression/pass/pass_menu_button.h"
#include "tutorial/tutorial_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/rewards/credits.h"
#include "ui/text/text.h"
#include "ui/widgets/clock.h"

namespace {

// The time between two rounds of player details. Within a round the request repeats at kSlowRetry
// until its timer is cancelled.
constexpr float kDetailsRefreshSeconds = 120;
constexpr float kSlowRetry = 1.5f;
constexpr float kRetry = 1;

constexpr int kShopReminder = 6;
constexpr int kQuestsReminder = 16;

// Turns a moment into whole seconds from now, as the notification wants a delay: an end 90 minutes
// ahead gives 5400. A moment already past gives a negative delay, which is passed on as it is.
void RemindAt(int id, DateTime time, MessageId title, MessageId text) {
    NotificationManager::instance->SetNotification(id, ToInt(TotalSeconds(time - Time::Wall())), Text(title),
                                                   Text(text));
}

// The server leaves out a season's pictures and texts when it knows that the game has them.
void KeepMetaData(std::optional<BattlePassMetaData>& kept, const BattlePass& season) {
    // Missing or empty data leaves the kept copy untouched; anything else replaces it whole.
    if (season.metaData && !season.metaData->IsEmpty()) kept = season.metaData;
}

}  // namespace

// Binds the handlers before the first request goes out, so that no answer arrives unheard.
void UIController::ListenToServer() {
    SignalRConnectionController& socket = client();
    socket.getPlayerDetailsComplete.Bind(this, &UIController::getPlayerDetailsComplete);
    socket.getPlayerPassComplete.Bind(this, &UIController::getPlayerPassComplete);
    socket.requestMetalCollectComplete.Bind(this, &UIController::requestMetalColectComplete);
    socket.getPlayerQuestComplete.Bind(this, &UIController::getPlayerQuestComplete);
    socket.getShopComplete.Bind(this, &UIController::getShopComplete);
    socket.DoLogin.Bind(this, RestartSignIn);
    socket.WaitForServerUpdate.Bind(this, &UIController::WaitForServerUpdate);
    // The server's word that a quest has moved carries no list, so the quests are asked for again
    // and come in through the usual handler.
    socket.QuestAchive.Bind(this, [this] {
        client().getPlayerQuestComplete.Bind(this, &UIController::getPlayerQuestComplete);
        client().GetPlayerQuest();
    });
    // Mind the order of the numbers: here metal comes second, while openQuestComplete below has it
    // third. The types are the same, so the compiler would not notice a mix-up.
    socket.openMainQuestComplete.Bind(this, [](int gem, int metal, int) {
        TakeServerTotal(ResourceType::Gem, gem);
        TakeServerTotal(ResourceType::Metal, metal);
    });
    socket.openQuestComplete.Bind(this, [](int gem, int, int metal) {
        TakeServerTotalOnLanding(ResourceType::Gem, gem);
        TakeServerTotalOnLanding(ResourceType::Metal, metal);
    });

    InvokeRepeating("CallDataFromServer", 0.01f, kDetailsRefreshSeconds, &UIController::CallDataFromServer);
    PollPass();
    // Takes a copy, because getShopComplete assigns to the very cache field that this is read
    // from. A shop that has not expired is treated like a fresh answer, which sets the reminder
    // and the signs without a request.
    if (const auto shop = SharedInfo::cache.ShopDetails; shop && shop->ExpireTime > Time::Wall()) {
        getShopComplete(*shop);
    } else {
        InvokeRepeating("GetShop", 0, kRetry, [] {
            // During the tutorial the timer ticks on but sends nothing, so the shop is asked for
            // within a second of the tutorial's end.
            if (TutorialManager::IsOver()) client().GetShop();
        });
    }
    PollTanks();
}

void UIController::CallDataFromServer() {
    // Each round starts this timer afresh under its own name. Cancelling it ends the round but
    // leaves the outer 120-second timer running.
    InvokeRepeating("CallGetPlayerDetails", 0, kSlowRetry, [] {
        client().GetPlayerDetails();
        // Read from the device again at every attempt, so the shared record has the id even before
        // an answer comes.
        SharedInfo::playerInfo.PlayerID = platform::Device().settings.GetString(PlayerPrefKeys::PlayerId);
    });
}

void UIController::PollPass() {
    InvokeRepeating("GetPlayerPass", 0, kSlowRetry, [] {
        Log::Info("GetPlayerPassCalled");
        const cacheBattlePassInfo& known = SharedInfo::cache.CacheBattlePass;
        // Tells the server which seasons the game holds, with -1 for none. This is what lets it
        // leave out pictures and texts, so the ids must match the metadata kept by
        // getPlayerPassComplete.
        client().GetPlayerPass(known.currentPass ? known.currentPass->id : -1,
                               known.prevPass ? known.prevPass->id : -1);
    });
}

void UIController::PollTanks() {
    InvokeRepeating("RequestPlayerTanks", 0, kRetry, [this] {
        client().RequestPlayerTankComplete.Bind(this, [this](const std::vector<C_PlayerTank>& tanks) {
            // The name must match the one given to InvokeRepeating, or the request would go on
            // every second after the answer.
            CancelInvoke("RequestPlayerTanks");
            SharedInfo::playerInfo.PlayerTanks = tanks;
            TankDisplayer->DisplaySkinSwitcher();
        });
        client().RequestPlayerTank();
    });
}

void UIController::PollReferralFriends() {
    InvokeRepeating("LoadReferralFriendsData", 0, kRetry, [this] {
        client().getReferralFriendsComplete.Bind(this, [this](const std::string&, const ReferralFriendsData& data) {
            CancelInvoke("LoadReferralFriendsData");
            // Stored before the badge is refreshed, as the refresher gets no data passed to it.
            SharedInfo::cache.referralFriendsData = data;
            ShowReferralFriendNotifications();
        });
        client().GetReferralFriends();
    });
}

void UIController::PollBundles() {
    InvokeRepeating("RequestBundle", 0, kRetry, [this] {
        client().getBundlesComplete.Bind(this, &UIController::getBundlesComplete);
        client().GetBundles();
    });
}

void UIController::getShopComplete(const C_ShopDetail& shop) {
    RemindAt(kShopReminder, shop.ExpireTime, msg::ShopName, msg::ShopRenewed);
    SharedInfo::cache.ShopDetails = shop;
    CancelInvoke("GetShop");
    ShowBundleNotifications();
}

// Copies the whole answer into the cache before touching the button. lastStars is left alone,
// since the animation is measured from it.
void UIController::getPlayerPassComplete(const PlayerPass& pass) {
    cacheBattlePassInfo& known = SharedInfo::cache.CacheBattlePass;
    known.currentPassStars = pass.currentPassStars;
    known.currentPass = pass.currentPass;
    known.prevPassStars = pass.prevPassStars;
    known.prevPass = pass.prevPass;
    known.nextSeasonDateTime = pass.nextSeasonDateTime;
    KeepMetaData(known.currentPassMetaData, pass.currentPass);
    KeepMetaData(known.prevPassmetaData, pass.prevPass);
    Log::Info("GetPlayerPassComplete");
    CancelInvoke("GetPlayerPass");

    // A negative lastStars means there is no earlier count to start from, so the button is just
    // enabled and refreshed. Otherwise the gain is animated: 40 before and 55 now gives 15 stars.
    if (known.lastStars >= 0) {
        Start(AnimateBattlePassStars(pass.currentPassStars - known.lastStars));
    } else {
        btnPass->interactable = true;
        btnPass->object().Require<BattlePassMenuButton>().Refresh();
    }
}

void UIController::getBundlesComplete(const std::vector<C_ArenaBundle>& arenaBundles,
                                      const std::vector<C_ArenaBundle>& specialBundles,
                                      const std::optional<std::vector<C_OccasionPack>>& occasionPacks) {
    CancelInvoke("RequestBundle");
    Cache& cache = SharedInfo::cache;
    cache.ArenaBundles = arenaBundles;
    cache.SpecialBundles = specialBundles;
    // A missing list is stored as an empty one, so after an answer the cache holds a value even
    // when there are no packs.
    cache.ShopOccasionPacks = occasionPacks.value_or(std::vector<C_OccasionPack>{});
    ShowOccasionPackShortcut();
    ShowBundleNotifications();
}

// The countdown shows whole seconds, so a pack with less than one left would read as nothing.
bool UIController::OccasionPackIsOpen(DateTime end) {
    // A pack with exactly one second left is still open; one with 0.6 seconds left is not.
    return end - Time::Wall() >= std::chrono::seconds(1);
}

// The shortcut counts down to the first open pack to end; once that one is over it moves on to the next, and goes
// away with the last.
void UIController::ShowOccasionPackShortcut() {
    std::optional<DateTime> firstEnd;
    for (const C_OccasionPack& pack : SharedInfo::cache.ShopOccasionPacks.value_or(std::vector<C_OccasionPack>{})) {
        if (!pack.Used && OccasionPackIsOpen(pack.EndDate)) {
            // The first match is compared with itself, which spares a special case. With unused
            // packs ending at 18:00 and 15:00 the result is 15:00; a used pack that ends at 12:00
            // is skipped.
            firstEnd = std::min(pack.EndDate, firstEnd.value_or(pack.EndDate));
        }
    }
    // Both conditions count: during the tutorial the shortcut stays hidden even if a pack is open.
    objOccPack->SetActive(firstEnd && TutorialManager::IsOver());
    if (!firstEnd) return;
    clkOccPack->endTime = *firstEnd;
    // Redraws at once, so the label does not show the previous pack's time until the next tick.
    clkOccPack->Redraw();
}

void UIController::getPlayerQuestComplete(const std::vector<C_Quest>& quests) {
    SetQuests(quests);
    // Until the tutorial is finished the quest list is stored, but daily gifts and achievements
    // are not requested.
    if (TutorialManager::StepNumber() < step::Finished) return;
    client().getQuestsComplete.Bind(this, &UIController::getQuestComplete);
    client().GetQuests();
}

void UIController::getQuestComplete(const C_GetQuestCompleteData& qData, const C_GetAchivementsData& aData) {
    RemindAt(kQuestsReminder, qData.endTime, msg::DailyQuests, msg::QuestsRenewed);
    dailyGiftResetTime = qData.dailyGifts.completeDateTime;
    dailyGiftStep = qData.dailyGifts.dailyGiftContentStep;
    SetAchivements(aData.claimedList);
}

void UIController::WaitForServerUpdate() {
    // Stops every timer of this controller, polls included, so no request goes out behind the
    // dialog. Nothing here starts them again; closing the dialog leads to a new sign-in.
    CancelAllInvokes();
    ShowDialog("DialogServerUpdating", {.CancelAction = {this, RestartSignIn}});
}
