/*
 * Runs an occasion pack's tile from its data to its payout. `Initial` fills the labels and starts
 * the poster's download with the button off; the poster's arrival turns the button on through
 * `Enable`, unless the pack is used. `Buying` blocks further taps until `Enable` or `Complete`.
 * `Show` starts the timed handing out, which brings the shared wallet up to the result's totals. A
 * separate function stacks such tiles into rows.
 */
#include "shop/tiles/occasion_tile.h"

#include <fmt/format.h>

#include "core/state/shared_info.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "msg/common.h"
#include "shop/reveals/chest_displayer.h"
#include "ui/downloads/image_download_manager.h"
#include "ui/rewards/icon_flight.h"
#include "ui/text/language.h"
#include "ui/text/text.h"

namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr float kPauseSeconds = 1;
constexpr float kFirstRowY = -235;
constexpr float kBarMargins = 27 + 9 + 25;

void ShowGift(Label& label, int amount, MessageId unit) {
    label.text = fmt::format("{} {}", amount, Text(unit));
    // The label's parent goes too, so a gift of 0 leaves neither number nor icon.
    label.object().parent()->SetActive(amount > 0);
}

void SetTotal(SafeInt& counter, std::optional<int> total) {
    if (total) counter = *total;
}

void PlaceRow(const std::vector<Object*>& row, float width, float y) {
    float x = -width / 2 + row.front()->Size().x / 2;
    for (Object* tile : row) {
        if (tile != row.front()) x += tile->Size().x;
        tile->At(x, y);
    }
}

}  // namespace

void ShopOccasionPack::Initial(const C_OccasionPack& data, Callback<int> click, ShopChestDisplayer& overlay) {
    _data = data;
    _shopChestDisplayer = overlay;
    txtName->text = CurrentLanguage() == Languages::Persian ? data.NameFA : data.NameEN;
    txtPrice->text = data.Price == 0 ? Text(msg::Free) : std::to_string(data.Price);
    ShowGift(*txtGemReward, data.Gift_Gem, msg::Gems);
    ShowGift(*txtMetalReward, data.Gift_Metal, msg::Metal);
    button->interactable = false;
    button->onClick.Add(this, [this, click] { click(_data.Id); });
    if (data.Used) Complete();
    ImageDownloadManager::instance->DownloadImage(data.ImageUrlFA, {this, &ShopOccasionPack::ShowPoster});
}

void ShopOccasionPack::ShowPoster(TexturePtr poster) {
    objRewards->SetActive(true);
    objLoading->SetActive(false);
    // Without a poster the spinner goes, but the button stays off and the price hidden, as
    // `Enable` isn't reached.
    if (!poster) return;
    imgBackGround->sprite = Sprite(std::move(poster));
    Enable();
}

void ShopOccasionPack::Buying() {
    button->interactable = false;
    objLoading->SetActive(true);
}

void ShopOccasionPack::Enable() {
    objLoading->SetActive(false);
    objPrice->SetActive(!_data.Used);
    button->interactable = !_data.Used;
}

void ShopOccasionPack::Complete() {
    // Set before `Enable` runs, which then keeps the button off and the price hidden, now and when
    // the poster arrives later.
    _data.Used = true;
    objBuyed->SetActive(true);
    imgBackGround->grey = true;
    Enable();
}

void ShopOccasionPack::Show(const OccasionPackResult& gifts) {
    if (!std::exchange(shown, true)) Start(HandOut(gifts));
}

// The result is taken by value, since the coroutine goes on after `Show` has returned. Each
// counter changes only when its icons have flown for 0.5 s, and a pause of 1 s follows, so gems
// and metal together delay the chest by 3 s.
Sequence ShopOccasionPack::HandOut(OccasionPackResult gifts) {
    Resource& wallet = SharedInfo::resources;
    if (gifts.gift_Gem > 0) {
        FlyToCounter(txtGemReward->object(), ResourceType::Gem);
        co_await Seconds(kFlightSeconds);
        SetTotal(wallet.Gem, gifts.gem);
        co_await Seconds(kPauseSeconds);
    }
    if (gifts.gift_Metal > 0) {
        FlyToCounter(txtMetalReward->object(), ResourceType::Metal);
        co_await Seconds(kFlightSeconds);
        SetTotal(wallet.TotalMetal, gifts.metal);
        co_await Seconds(kPauseSeconds);
    }
    if (!gifts.chestDetail) co_return;
    _shopChestDisplayer->Show(gifts.chestDetail->ChestId, *gifts.chestDetail, false);
    // A result without separate gems or metal has skipped both blocks above, yet may still carry
    // new totals.
    SetTotal(wallet.Gem, gifts.gem);
    SetTotal(wallet.TotalMetal, gifts.metal);
}

void ArrangeOccasionPackage(Object& bar, std::vector<Object*> packs) {
    std::ranges::stable_sort(packs, std::greater{}, [](const Object* tile) { return tile->Size().x; });
    std::vector<Object*> row;
    Vec2 rowSize;
    float above = 0;
    for (Object* tile : packs) {
        // An exact fit also starts a new row: in a bar 900 wide, tiles of 500 and 400 get a row
        // each.
        if (rowSize.x + tile->Size().x >= bar.Size().x) {
            above += rowSize.y;
            row.clear();
            rowSize = {};
        }
        row.push_back(tile);
        rowSize = {rowSize.x + tile->Size().x, std::max(rowSize.y, tile->Size().y)};
        PlaceRow(row, rowSize.x, kFirstRowY - above);
    }
    // The last row's own tallest tile: a taller tile alone on a new row would otherwise hang out of the bar.
    bar.sizeDelta.y = above + rowSize.y + kBarMargins;
}
