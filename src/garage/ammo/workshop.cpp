/*
 * Runs the ammo shop scene: a scrolling list of cards by weight class, three chests for gems, and
 * the scene's part in the tutorial. Loading goes in a chain: the tanks arrive, the cards are
 * built, the owned ammo is requested, and its first answer removes the loading cover and scrolls
 * to the wanted card. Requests repeat each second until their answer cancels them. A chest is paid
 * for when it is ordered, and its answer either opens it or returns the gems; an opened chest
 * leads to a fresh request for the owned ammo.
 */
#include "garage/ammo/workshop.h"

#include <fmt/format.h>

#include "core/protocol/client.h"
#include "core/scene_names.h"
#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/core/smooth_damp.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "garage/ammo/ammo_look.h"
#include "garage/ammo/workshop_card.h"
#include "msg/deck.h"
#include "platform/services.h"
#include "shop/orders/dialog_shop_chests.h"
#include "shop/orders/prices.h"
#include "shop/reveals/chest_displayer.h"
#include "tutorial/tutorial_character.h"
#include "tutorial/tutorial_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/sound/sfx_manager.h"
#include "ui/sound/voice_manager.h"
#include "ui/text/text.h"

namespace {

constexpr AmmoType kWeightClasses[] = {AmmoType::Ligh, AmmoType::Medium, AmmoType::Heavy};
constexpr int kCardsInRow = 5;
constexpr Vec2 kPitch{148, 201.6f};
constexpr Vec2 kFirstCard{40, -140};
constexpr float kCardScale = 0.84f;
constexpr float kSectionGap = 88;
constexpr float kHeadingRise = 160;
constexpr float kCullMargin = 200;

constexpr int kOldManLines = 5;

}  // namespace

void AmmoShopController::Launch() {
    instance = this;
    txtChestsHeader->text = Text(msg::ChestsOfArena, SharedInfo::profileData.Arena);
    btnShowResources->onClick.Add(this, [] { ShowDialog("DialogUpdateResources"); });
    btnBack->onClick.Add(this, &AmmoShopController::Close);
    scrollRect->onScrolled.Add(this, &AmmoShopController::CullCards);
    scrollRect->onDragBegan.Add(this, [this] { doScroll = false; });
    TutorialManager::Change.Bind(this, &AmmoShopController::TutorialChanged);
    if (TutorialManager::instance) TutorialManager::instance->Click.Bind(this, &AmmoShopController::PointAtCard);
    // The answer handlers are bound before the first request goes out below, so that no answer
    // arrives without a taker.
    client().requestPlayerAmmoComplete.Bind(
        this, [this](const std::vector<C_PlayerAmmo>& owned, int, DateTime) { requestPlayerAmmoComplete(owned); });
    client().RequestPlayerTankComplete.Bind(this, &AmmoShopController::RequestPlayerTankComplete);
    LoadChests();
    InvokeRepeating("RequestPlayerTank", 0, 1, &AmmoShopController::RequestPlayerTank);
    if (TutorialManager::IsOver()) StartDialogs();
}

void AmmoShopController::FrameStep() {
    constexpr float kCloseEnough = 0.01f;
    if (doScroll) {
        percentComplete = SmoothDamp(percentComplete, scrollTo, scrollVel, scrollTotalTime);
        scrollRect->SetVerticalPosition(percentComplete);
        // Ends the glide within 0.01 of the target; otherwise it would go on setting the position
        // and hold the list against the player. A drag ends it early.
        doScroll = std::abs(percentComplete - scrollTo) > kCloseEnough;
    }
    // Escape leaves an open dialog alone, then goes to a chest on display, and leaves the shop
    // when there is neither.
    if (Input::WentDown(Key::Escape) && !IsDialogOpen()) {
        shopChestDisplayer->object().IsActive() ? shopChestDisplayer->Click() : Close();
    }
}

void AmmoShopController::Close() {
    StopVoice();
    PlayUiSound("close");
    Scenes::Load(SceneName::MainMenu);
}

void AmmoShopController::RequestPlayerTank() {
    if (SharedInfo::playerInfo.PlayerTanks.empty()) {
        client().RequestPlayerTank();
    } else {
        // Tanks that are already known take the same path as an answer from the server.
        RequestPlayerTankComplete(SharedInfo::playerInfo.PlayerTanks);
    }
}

void AmmoShopController::RequestPlayerTankComplete(const std::vector<C_PlayerTank>& tanks) {
    CancelInvoke("RequestPlayerTank");
    SharedInfo::playerInfo.PlayerTanks = tanks;
    // Repeated requests may bring a second answer, which must not build the cards again.
    if (!bulletButtons.empty()) return;
    CreateButtons();
    RequestPlayerAmmo();
}

void AmmoShopController::CreateButtons() {
    float top = kFirstCard.y;
    for (int i = 0; i < Count(kWeightClasses); ++i) {
        // Seven cards in rows of five give Ceil(1.4) = 2 rows; an empty class still takes one row.
        const int rows = std::max(CeilToInt(Ratio(FillSection(kWeightClasses[i], top), kCardsInRow)), 1);
        sections[i].bottom->sizeDelta.y = rows * kPitch.y + (i == 0 ? 22 : 17);
        // The next section starts below this one: after two rows, -140 - (2 * 201.6 + 88) =
        // -631.2, and its dividing line lies 160 higher, at -471.2. The line has index i + 1, so
        // there must be one more section than weight classes.
        top -= rows * kPitch.y + kSectionGap;
        sections[i + 1].line->At(0, top + kHeadingRise);
    }
    // The last section gets no cards from the loop, so its height is fixed at one row.
    sections.back().bottom->sizeDelta.y = kPitch.y + 17;
    // By now top is negative and lies below the last weight class. With two rows in each of the
    // three, it is -1613.6 and the content 201.6 + 1613.6 - 80 = 1735.2 high.
    scrollRect->content->sizeDelta.y = kPitch.y - top - 80;
    TapFinger->BringToFront();
    CullCards();
}

// Gives the number of cards.
int AmmoShopController::FillSection(AmmoType weightClass, float top) {
    int k = 0;
    for (const GameBullet& ammo : AmmoByArena()) {
        if (ammo.type != weightClass) continue;
        const int row = k / kCardsInRow;
        auto& card = Instantiate<BuyBulletButton>(btnBuyAmmoPrefab, *scrollRect->content);
        // Card 7 of a section falls in column 2 of row 1, so it stands at x = 40 + 2 * 148 = 336
        // and y = top - 201.6.
        card.object().At(kFirstCard.x + k % kCardsInRow * kPitch.x, top - row * kPitch.y).Scaled(kCardScale);
        card.BulletId = ammo.bltID.Get();
        card.object().name = fmt::format("ammo{}", card.BulletId);
        card.LevelRequire = ammo.LevelRequire;
        card.CommingSoon = ammo.RemainingTime != 0;
        // Ownership is unknown as yet; requestPlayerAmmoComplete initialises the card again with
        // the player's entry.
        card.Initial(nullptr);
        bulletButtons.emplace_back(card);
        // The count rises here for each card of the class, so the increment must stay first in the
        // condition. What follows runs for the first heavy card alone, the one the tutorial's
        // finger points at.
        if (k++ > 0 || weightClass != AmmoType::Heavy) continue;
        TapFinger->SetPosition(card.object().Position() + Vec2{70, 0});
        if (TutorialManager::StepNumber() == step::LastBattle) SharedInfo::AmmoShopScrollToBulletId = card.BulletId;
    }
    return k;
}

void AmmoShopController::RequestPlayerAmmo() {
    // Cancelling first keeps a single repetition running when a chest asks for the list while an
    // earlier request is open.
    CancelInvoke("RequestPlayerAmmo");
    InvokeRepeating("RequestPlayerAmmo", 0, 1, [] { client().RequestPlayerAmmo(); });
}

void AmmoShopController::requestPlayerAmmoComplete(const std::vector<C_PlayerAmmo>& owned) {
    CancelInvoke("RequestPlayerAmmo");
    SharedInfo::playerInfo.PlayerAmmoes = owned;
    for (const auto& card : bulletButtons) card->Initial(SharedInfo::playerInfo.FindAmmo(card->BulletId));
    // The cover is up until the first answer. Later ones refresh the cards but must not scroll the
    // list away from where the player is.
    if (!Loading->IsActive() || bulletButtons.empty()) return;
    Loading->SetActive(false);
    ScrollToWantedCard();
}

void AmmoShopController::ScrollToWantedCard() {
    scrollRect->SetVerticalPosition(1);
    if (TutorialManager::IsAt(moment::AmmoShopOpens)) {
        TutorialManager::NextSubStep();
    } else {
        scrollTotalTime = 0.5f;
    }
    const auto* wanted =
        FindIf(bulletButtons, [](const auto& card) { return card->BulletId == SharedInfo::AmmoShopScrollToBulletId; });
    doScroll = wanted != nullptr;
    // The card's y is negative, measured from the top, while the scroll position is 1 at the top
    // and 0 at the bottom: y = -400 in a content of 2000 gives 0.8.
    if (wanted) scrollTo = (*wanted)->object().anchoredPosition.y / scrollRect->content->Size().y + 1;
}

void AmmoShopController::CullCards() {
    const float view = scrollRect->object().Size().y;
    // How far the content has moved up. With a view of 800 and a content of 2000 it runs from 0 at
    // the top to 1200 at the bottom.
    const float scrolled = (1 - scrollRect->NormalizedPosition().y) * (scrollRect->content->Size().y - view);
    for (const auto& card : bulletButtons) {
        const float y = card->object().anchoredPosition.y + scrolled;
        // Keeps cards in view active, plus a margin of 200 on both sides. In a view of 800, a card
        // at y = -1500 is off at the top of the list (-1500 < -1000) and on at the bottom (-300).
        card->object().SetActive(-view - kCullMargin < y && y <= kCullMargin);
    }
}

void AmmoShopController::LoadChests() {
    client().getShopComplete.Bind(this, &AmmoShopController::getShopComplete);
    client().orderChestComplete.Bind(this, &AmmoShopController::orderChestComplete);
    // The handler holds a reference to the tile, so chestTiles must not be moved or resized
    // afterwards.
    for (ChestTile& tile : chestTiles) tile.button->onClick.Add(this, [this, &tile] { ChestButton_Click(tile); });
    const auto& known = SharedInfo::cache.ShopDetails;
    if (known && known->ExpireTime > Time::Wall()) {
        getShopComplete(*known);
    } else {
        InvokeRepeating("GetShop", 0, 1, [] { client().GetShop(); });
    }
}

void AmmoShopController::getShopComplete(const C_ShopDetail& shop) {
    CancelInvoke("GetShop");
    Cache& cache = SharedInfo::cache;
    const auto stock = [](ChestTile& tile, std::optional<C_ChestPreview>& cached, const auto& chest) {
        // A chest missing from the answer leaves its tile and its cached preview as they were.
        if (!chest) return;
        tile.chest = cached = chest;
        tile.price->text = std::to_string(chest->GemRequire);
    };
    stock(chestTiles[0], cache.ShopChest1, shop.chest1);
    stock(chestTiles[1], cache.ShopChest2, shop.chest2);
    stock(chestTiles[2], cache.ShopChest3, shop.chest3);
    cache.ShopDetails = shop;
}

void AmmoShopController::ChestButton_Click(const ChestTile& tile) {
    if (!tile.chest || tile.chest->Id == 0) return;
    ShowDialog<DialogShopChestPreview>("DialogShopChestPreview",
                                       {.OKAction = {this, [this, chest = *tile.chest] { BuyChest(chest); }}})
        .ChestData = *tile.chest;
}

void AmmoShopController::BuyChest(const C_ChestPreview& chest) {
    // An order that was not accepted for sending costs nothing. Otherwise the gems go at once and
    // the price is queued, since the answer does not say what was paid.
    if (!client().OrderChest(chest.Id, "shop", OrderChestAct::NONE, 0)) return;
    gemsOnOrder_.push_back(chest.GemRequire);
    SharedInfo::resources.Gem -= chest.GemRequire;
    platform::Device().analytics.DesignEvent(fmt::format("ShopChest:ChestId{}", chest.Id));
}

void AmmoShopController::orderChestComplete(int, const std::optional<C_ChestDetail>& detail) {
    // Prices are matched to answers first in, first out, which relies on answers coming in the
    // order of the orders; an answer with no order waiting is dropped.
    if (gemsOnOrder_.empty()) return;
    const int paid = gemsOnOrder_.front();
    gemsOnOrder_.pop_front();
    if (!detail) {
        // A failed order undoes the deduction: 500 gems less 120 are 380, and become 500 again.
        SharedInfo::resources.Gem += paid;
        return;
    }
    AddMetal(detail->Metal);
    shopChestDisplayer->Show(detail->ChestId + kShopChestOffset, *detail, false);
    RequestPlayerAmmo();
}

Sequence AmmoShopController::CollectResources(ResourceType resource, int newValue, float delay) {
    // The caller sets the delay, and the balance changes after it; resource types other than
    // experience and metal are ignored.
    co_await Seconds(delay);
    if (resource == ResourceType::Experience) SharedInfo::resources.XP = newValue;
    if (resource == ResourceType::Metal) SharedInfo::resources.SetMetal(newValue);
}

void AmmoShopController::StartDialogs() {
    audioDialogId = Random::Range(1, kOldManLines);
    forooshandehCharacter->FollowVoice();
    // The spoken lines run in Persian alone: the first after 2 s, then one every 45 s, starting
    // from a random line.
    if (CurrentLanguage() != Languages::Persian) return;
    InvokeRepeating("PlayForooshandehDialogs", 2, 45, &AmmoShopController::PlayForooshandehDialogs);
}

void AmmoShopController::PlayForooshandehDialogs() {
    if (audioDialogId > kOldManLines) audioDialogId = 1;
    forooshandehCharacter->dialogText->text = Text(msg::FirstOldManLine + (audioDialogId - 1));
    PlayVoice(fmt::format("OldMan{}", audioDialogId++));
}

void AmmoShopController::PointAtCard() {
    if (TutorialManager::IsAt(moment::AmmoShopCard)) TapFinger->SetActive(true);
}

// The finger is shown for the card and hidden again once buying begins; the last moment reports
// the step to the server.
void AmmoShopController::TutorialChanged() {
    PointAtCard();
    if (TutorialManager::IsAt(moment::AmmoShopBuying)) TapFinger->SetActive(false);
    if (TutorialManager::IsAt(moment::AmmoShopDone)) client().NextTutorialStep(step::LastBattle);
}
