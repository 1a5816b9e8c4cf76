/*
 * Lays out the variable part of the shop page and scrolls to the section that another scene asked
 * for. Heights are passed down a chain: ShowSections works out bundlesHeight_, StackOccasionBars
 * adds the occasion bars to get offersHeight_, and StackBars adds the skin bars and shifts the
 * fixed bars by the change. The stacking methods can run again at any time, but in that order,
 * since each starts from the height left by the one before. PutAwayEndedOffers repeats the last
 * two when a bar goes. AimScroll reads the resulting positions, and DoScroll moves towards them
 * frame by frame.
 */
#include <fmt/format.h>

#include <map>

#include "core/state/player_pref_keys.h"
#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/core/smooth_damp.h"
#include "engine/core/strings.h"
#include "engine/ui/scroll_view.h"
#include "platform/services.h"
#include "shop/page/shop.h"
#include "shop/tiles/occasion_tile.h"
#include "shop/tiles/price_tiles.h"
#include "ui/widgets/clock.h"

namespace {

constexpr float kBundleBarY = -150;
constexpr float kHeightPerBundle = 413;
constexpr float kBundleBarMargins = 50;
constexpr float kGapBelowBundles = 37;
constexpr float kGapWithoutBundles = 25;
constexpr float kFirstBundleY = -230;
constexpr float kBundlePitch = 332;

constexpr float kScrollSeconds = 0.8f;
constexpr float kScrollCloseEnough = 0.01f;

// The main menu marks the offers whose ids are not stored here.
template <class Offer>
const std::vector<Offer>& MarkSeen(std::optional<std::vector<Offer>>& offers, const char* key) {
    // Leaves a list behind even when none was cached, which lets ShowBundles and the occasion
    // orders read the optional without testing it.
    if (!offers) offers.emplace();
    std::string ids;
    // Ids 3 and 8 are stored as "3,8"; an empty list overwrites the setting with an empty string.
    for (const Offer& offer : *offers) ids += fmt::format("{}{}", ids.empty() ? "" : ",", offer.Id);
    platform::Device().settings.SetString(key, ids);
    return *offers;
}

}  // namespace

// The bundles and occasion packs that were cached when the visit began.
void Shop::ShowSections() {
    Cache& cache = SharedInfo::cache;
    const auto& packs = MarkSeen(cache.ShopOccasionPacks, PlayerPrefKeys::LastOccPackIdes);
    const int bundles = Count(MarkSeen(cache.ArenaBundles, PlayerPrefKeys::LastArenaBUndleIdes)) +
                        Count(MarkSeen(cache.SpecialBundles, PlayerPrefKeys::LastSpecialBundleIdes));
    if (bundles > 0) {
        BundleBar->anchoredPosition.y = kBundleBarY;
        // Two bundles give 2 * 413 + 50 = 876, and the bars below start after another 37, at 913.
        BundleBar->sizeDelta.y = static_cast<float>(bundles) * kHeightPerBundle + kBundleBarMargins;
        bundlesHeight_ = BundleBar->sizeDelta.y + kGapBelowBundles;
        // The tiles appear over time, but the height above comes from their number, so the
        // stacking below need not wait for them.
        Start(ShowBundles());
    } else if (!packs.empty()) {
        bundlesHeight_ = kGapWithoutBundles;
    }
    AddOccasionBars(packs);
    StackOccasionBars();
    StackBars();
}

Sequence Shop::ShowBundles() {
    // A copy, because the cached lists may be replaced while the sequence is suspended between
    // tiles.
    std::vector<C_ArenaBundle> bundles = *SharedInfo::cache.ArenaBundles;
    std::ranges::copy(*SharedInfo::cache.SpecialBundles, std::back_inserter(bundles));
    BundleBar->SetActive(true);
    co_await Seconds(0.1f);
    float y = kFirstBundleY;
    for (const C_ArenaBundle& bundle : bundles) {
        auto& tile = Instantiate<ShopBundleButton>(bundlePrefab_withoutTank, *BundleBar);
        tile.object().At(0, y);
        tile.bundleInfo = bundle;
        tile.Init();
        // The first tile is at -230 and the second at -562.
        y -= kBundlePitch;
        co_await Seconds(0.2f);
    }
}

// One bar for each end date, the soonest first.
void Shop::AddOccasionBars(const std::vector<C_OccasionPack>& packs) {
    std::map<DateTime, std::vector<C_OccasionPack>> byDate;
    for (const C_OccasionPack& pack : packs) {
        // Packs whose template has no prefab are dropped before grouping. This keeps the lookup
        // below in range and avoids a bar without tiles.
        if (ElementAt(shopOccasionPackPrefabTemplates, pack.Template)) byDate[pack.EndDate].push_back(pack);
    }
    for (const auto& [date, ending] : byDate) {
        Object& bar = Instantiate(OccasionBar, *scrollPanel);
        // PutAwayEndedOffers reads this same end time to decide when the bar goes.
        bar.Require<Clock>().endTime = date;
        occasionBars_.emplace_back(bar);
        if (!firstOccasionBar_) firstOccasionBar_ = bar;
        std::vector<Object*> tiles;
        for (const C_OccasionPack& pack : ending) {
            auto& tile = Instantiate<ShopOccasionPack>(shopOccasionPackPrefabTemplates[pack.Template], bar);
            tile.Initial(pack, {this, &Shop::OccasionPack_Click}, *shopChestDisplayer);
            occasionPackList.emplace_back(tile);
            tiles.push_back(&tile.object());
        }
        // Called once the whole group has been made, as the arrangement needs all the bar's tiles.
        ArrangeOccasionPackage(bar, tiles);
    }
}

// One under another below the bundles, leaving out those that have been put away.
void Shop::StackOccasionBars() {
    offersHeight_ = bundlesHeight_;
    for (const auto& bar : occasionBars_) {
        // A hidden bar adds no height, so the next one takes its place.
        if (!bar->IsActive()) continue;
        bar->At(0, kFirstBarY - offersHeight_);
        offersHeight_ += bar->Size().y + kBarSpacing;
    }
}

// Runs again whenever a page arrives, since only the page says which skin bars there are.
void Shop::StackBars() {
    float offset = offersHeight_;
    for (const auto& bar : {NewSkinBar, SkinBar}) {
        if (!bar->IsActive()) continue;
        bar->anchoredPosition.y = kFirstBarY - offset;
        offset += bar->Size().y + kBarSpacing;
    }
    // Moving by the difference from the last run keeps repeated calls from adding up. If the last
    // drop was 900 and the new one is 600, further is -300: the fixed bars rise by 300 and the
    // panel becomes 300 shorter.
    const float further = offset - std::exchange(fixedBarsDrop_, offset);
    for (const auto& bar : {BulletBar, ChestBar, GemBar, MetalBar, BoonBar}) bar->anchoredPosition.y -= further;
    scrollPanel->sizeDelta.y += further;
}

// A bar whose offers have ended goes, as it would on the next visit, and the bars below it move up. The day's offers
// stay on their shelf, but their clock goes.
void Shop::PutAwayEndedOffers() {
    bool moved = false;
    for (const auto& bar : occasionBars_) {
        // Bars already hidden are passed over, so an ended bar causes one new layout and not one
        // at each call.
        if (!bar->IsActive() || TimeLeftUntil(bar->Require<Clock>().endTime) > Duration::zero()) continue;
        bar->SetActive(false);
        moved = true;
    }
    // Occasion bars come from the cache and can end before any page has arrived; the skin bars'
    // end times need the page.
    if (shopData) {
        const auto putAway = [&moved](Object& bar, DateTime end) {
            if (!bar.IsActive() || TimeLeftUntil(end) > Duration::zero()) return;
            bar.SetActive(false);
            moved = true;
        };
        putAway(*NewSkinBar, shopData->newSkinAvailableTime);
        putAway(*SkinBar, shopData->skinsAvailableTime);
    }
    if (!moved) return;
    StackOccasionBars();
    StackBars();
}

void Shop::AimScroll() {
    std::string& wish = SharedInfo::ShopSceneScrollTo;
    // Lowered into a copy, so the comparisons ignore case and still work on the old text if the
    // wish is cleared.
    const std::string target = Lower(wish);
    if (target == "occasionpacks" && !BundleBar->IsActive()) wish.clear();
    if (wish.empty()) return;

    // Scroll positions run from 1 at the top to 0 at the bottom. A bar at y = -300 in a panel 1200
    // high gives 1 - 0.25 = 0.75.
    const auto positionOf = [this](float y) { return 1 - std::abs(y / scrollPanel->Size().y); };
    if (target == "gem") {
        scrollTo = positionOf(GemBar->anchoredPosition.y);
    } else if (target == "metal") {
        scrollTo = positionOf(MetalBar->anchoredPosition.y - MetalBar->Size().y / 2);
    } else if (target == "occasionpacks") {
        // Without an occasion bar it goes to the top, where the bundles are.
        scrollTo = firstOccasionBar_ ? positionOf(firstOccasionBar_->anchoredPosition.y) : 1;
    }
    doScroll = true;
}

void Shop::DoScroll() {
    // The player's own drag ends the automatic scroll for good, rather than fighting it.
    if (scrollRect->IsDragging()) doScroll = false;
    if (!doScroll) return;
    percentComplete = SmoothDamp(percentComplete, scrollTo, scrollVel, kScrollSeconds);
    scrollRect->SetVerticalPosition(percentComplete);
    // A damped movement slows as it nears its goal, so it counts as finished within 0.01. For a
    // goal of 0.75, that is from 0.74 to 0.76.
    doScroll = std::abs(percentComplete - scrollTo) > kScrollCloseEnough;
}
