/*
 * Works out which badges and marks the main menu's buttons wear, and plays the changes of trophies
 * and pass stars. The badge methods compute their result afresh from the shared cache, the inbox,
 * the stored settings and the lists kept in the controller, so they have to be called again after
 * such data changes. The setters for quests and achievements do that themselves. The trophy and
 * star animations are sequences that wait between their steps.
 */
#include <algorithm>

#include "core/state/player_pref_keys.h"
#include "core/state/shared_info.h"
#include "engine/animation/animator.h"
#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "menu/bars/coin_motion.h"
#include "menu/main/menu_controller.h"
#include "menu/main/menu_rules.h"
#include "platform/services.h"
#include "progression/pass/pass_menu_button.h"
#include "tutorial/tutorial_manager.h"
#include "ui/inbox/last_seen.h"
#include "ui/kit/theme.h"
#include "ui/notices/dialog_whats_new.h"
#include "ui/rewards/icon_flight.h"
#include "ui/sound/sfx_manager.h"
#include "ui/sound/voice_manager.h"

namespace {

// Stands in for the date of the last seen message when none is stored, so that later messages
// count as unread.
constexpr CalendarTime kBeforeAnyMessage{2017, 12, 31, 13, 1, 1};
constexpr int kDailyGifts = 3;

constexpr int kTrophyIcons = 5;
constexpr float kIconGap = 0.2f;
constexpr int kCountTicks = 30;
constexpr int kTicksPerSound = 5;
// The count of a trophy change takes 30 ticks of 0.025 s, about 0.75 s in total, however large the
// change is.
constexpr float kTickSeconds = 0.025f;

// Whether there is an offer whose id the shop has not yet stored as seen.
template <class Offer>
bool HasUnseen(const std::optional<std::vector<Offer>>& offers, const char* seenKey) {
    // The ids are stored as text parted by commas and compared as text. With "3,5" stored, offers
    // 3 and 5 give false, while offers 5 and 7 give true because of 7. Offers that have not been
    // loaded give false.
    const auto seen = Split(Trim(platform::Device().settings.GetString(seenKey)), ',');
    return offers && FindIf(*offers, [&](const Offer& offer) { return !Holds(seen, fmt::format("{}", offer.Id)); });
}

// Arena and special bundles count as soon as their list has an entry, but an occasion pack counts
// only while it is unused.
bool HasOffers(const Cache& cache) {
    return (cache.ArenaBundles && !cache.ArenaBundles->empty()) ||
           (cache.SpecialBundles && !cache.SpecialBundles->empty()) ||
           (cache.ShopOccasionPacks && FindBy(*cache.ShopOccasionPacks, &C_OccasionPack::Used, false));
}

}  // namespace

void CountBadge::Show(int count) const {
    root->SetActive(count > 0);
    text->text = std::to_string(count);
}

void UIController::ShowBundleNotifications() {
    // Before this step the animator's flags are left as they were; only the notification is
    // hidden.
    if (TutorialManager::StepNumber() < step::Completion) return ShopNotification->SetActive(false);

    const Cache& cache = SharedInfo::cache;
    shopButtonAnimator->SetBool("HasBundle", HasOffers(cache));
    shopButtonAnimator->SetBool("NewBundle",
                                HasUnseen(cache.ShopOccasionPacks, PlayerPrefKeys::LastOccPackIdes) ||
                                    HasUnseen(cache.ArenaBundles, PlayerPrefKeys::LastArenaBUndleIdes) ||
                                    HasUnseen(cache.SpecialBundles, PlayerPrefKeys::LastSpecialBundleIdes));
    const auto& shop = cache.ShopDetails;
    // This mark stands for the free offer alone. Without shop details, or once the offer is used,
    // it goes off.
    ShopNotification->SetActive(shop && shop->FreeOffer && !shop->FreeOffer->used);
}

void UIController::ShowMessagesNotification() {
    const DateTime seen = LastMessageSeenDate().value_or(FromLocalCalendar(kBeforeAnyMessage));
    // The comparison is strict, so a message dated exactly at the last seen date counts as read.
    const auto unread = std::ranges::count_if(Inbox, [seen](const C_Inbox& item) { return item.EventDate > seen; });
    MessagesNotification.Show(static_cast<int>(unread));
}

void UIController::SetAchivements(std::vector<C_AchivementRewardClaimed> achievements) {
    _achivemetns = std::move(achievements);
    ShowAchivementNotifications();
}

void UIController::SetQuests(std::vector<C_Quest> quests) {
    _quests = std::move(quests);
    ShowAchivementNotifications();
}

int UIController::UnclaimedAchievements() const {
    return static_cast<int>(std::ranges::count(_achivemetns, false, &C_AchivementRewardClaimed::Claimed));
}

void UIController::ShowAchivementNotifications() {
    // A gift waits only at steps 1 to 3 and once its reset time has come, judged at the moment of
    // the call. Two quests, one unclaimed achievement and a waiting gift make 4; with the reset
    // time still ahead they make 3.
    const bool giftWaits = dailyGiftStep >= 1 && dailyGiftStep <= kDailyGifts && dailyGiftResetTime <= Time::Wall();
    AchivementNotification.Show((_quests ? Count(*_quests) : 0) + UnclaimedAchievements() + (giftWaits ? 1 : 0));
}

void UIController::ShowReferralFriendNotifications() {
    const Cache& cache = SharedInfo::cache;
    // Setup clears this data, so the badge is left as it is until a new answer has been stored.
    if (!cache.referralFriendsData) return;
    ReferralFriendNotification.Show(CountReferralRewards(*cache.referralFriendsData, cache.referralFriendGifts,
                                                         cache.gameConfigs.ReferralTankKeysRequire));
}

void UIController::ShowUpdatesWindow(int tutorialStep) {
    // The exchange sets the flag and returns its old value, so a second call ends here.
    if (std::exchange(_updatesWindowHasDisplayed, true)) return;
    platform::Settings& stored = platform::Device().settings;
    const int code = SharedInfo::settings.MajorVersion;
    // Must be read before the new code is stored, or the stored code could not be lower. The code
    // is stored during the tutorial as well, so a player who finishes it later is not shown this
    // version as news.
    const bool isNews = tutorialStep >= step::Finished && stored.GetInt(PlayerPrefKeys::LastVersionCode) < code;
    stored.SetInt(PlayerPrefKeys::LastVersionCode, code);
    if (!isNews || !DialogUpdateFeatures::Open(code)) return;
    Celebrate();
    OverlapVoice("Update");
}

void UIController::Celebrate() {
    ribbon->SetActive(true);
    OverlapUiSound("Applause");
}

Sequence UIController::ShowNewTrophy(int lastTrophy, int newTrophy) {
    const bool rose = newTrophy > lastTrophy;
    txtTrophy->text = std::to_string(lastTrophy);
    if (rose) {
        trophyCoinMotion->Collect(kIconGap, kTrophyIcons);
        PlayUiSound("fuix_(32)");
    }
    // A rise waits longer, to give the flying icons time before the number starts to move; an
    // unchanged count does not wait.
    if (newTrophy != lastTrophy) co_await Seconds(rose ? 1 : 0.5f);

    Animator& animator = txtTrophy->object().Require<Animator>();
    txtTrophy->color = rose ? palette::Lime : palette::Coral;
    animator.Play("txtTrophy");
    // Kept as a float, because a change of 10 gives a third of a trophy per tick, which whole
    // numbers would turn into 0.
    const float stride = static_cast<float>(newTrophy - lastTrophy) / kCountTicks;
    auto shown = static_cast<float>(lastTrophy);
    for (int tick = 0; tick < kCountTicks; ++tick) {
        shown += stride;
        txtTrophy->text = std::to_string(ToInt(shown));
        co_await Seconds(kTickSeconds);
        // Sounds at ticks 0, 5, 10, 15, 20 and 25, so six times in a rise.
        if (rose && tick % kTicksPerSound == 0) PlayUiSound("fuix_(23)");
    }
    animator.Play("txtTrophyIdle");
    // Writes the exact total, since thirty added floats may end slightly beside it.
    txtTrophy->text = std::to_string(newTrophy);
    txtTrophy->color = palette::White;
}

Sequence UIController::AnimateBattlePassStars(int stars) {
    co_await Seconds(1);
    // Setup switched the pass button off; from here on it takes taps again.
    btnPass->interactable = true;
    TovTweener::instance->Collect(imgCup->object(), btnPass->object(), ResourceType::PassStar,
                                  {.count = stars, .eachDelay = kIconGap});
    co_await Seconds(0.5f);
    btnPass->object().Require<BattlePassMenuButton>().Animate();
}
