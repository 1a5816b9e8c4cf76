#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "shop/catalogue/shop_records.h"

class Animator;
class Button;
class CanvasGroup;
class CardDisplayer;
class Dialog;
class InputField;
class Label;
class NewSkinButton;
class ScrollView;
class ShopBundleDisplayer;
class ShopButton;
class ShopChestButton;
class ShopChestDisplayer;
class ShopOccasionPack;
class ShopStuffButton;
class ShopStuffPack;
class ShopStuffVideoButton;
class SkinDisplayer;
class TutorialCharacter;
class TutorialGiftController;
class WeeklySkinButton;
struct BoonResult;

// The shop: a salesman beside one long scrolling page of shelves. shop.cpp fills the page, shop_sections.cpp stacks
// its shelves and shop_orders.cpp serves the taps.
class Shop final : public Component {
public:
    static constexpr float kFirstBarY = -125;
    // A shelf takes its height and this much more of the page.
    static constexpr float kBarSpacing = 92;

    Ref<ScrollView> scrollRect;
    Ref<Object> scrollPanel;
    Ref<CanvasGroup> canvasRaycaster;
    Ref<Object> BundleBar, NewSkinBar, SkinBar, BulletBar, ChestBar, GemBar, MetalBar, BoonBar;
    Template OccasionBar;
    Template bundlePrefab_withoutTank;
    std::vector<Template> shopOccasionPackPrefabTemplates;
    Ref<Animator> animBulletBar;
    Ref<Label> RemainigDOT, txtNewSkinAvailableTime, txtSkinsAvailableTime;

    Ref<ShopStuffButton> freePack, chancePack, boostPack;
    Ref<ShopStuffPack> gemAmmoPack, metalAmmoPack;
    Ref<ShopStuffVideoButton> videoPack;
    std::array<Ref<ShopButton>, 6> gemPacks;
    std::array<Ref<ShopButton>, 3> metalPacks;
    std::array<Ref<ShopChestButton>, 3> chestButtons;
    std::array<Ref<WeeklySkinButton>, 3> weeklySkins;         // the last is for the discounted skin
    std::array<std::vector<Ref<NewSkinButton>>, 3> newSkins;  // the rows of one, two and three tiles
    Ref<InputField> boonField;
    Ref<Button> btnBoon, BackButton;
    Ref<Button> btn;  // only for developers

    Ref<TutorialCharacter> forooshandehCharacter;
    Ref<ShopChestDisplayer> shopChestDisplayer;
    Ref<ShopBundleDisplayer> shopBundleDisplayer;
    Ref<CardDisplayer> cardDisplayer;
    Ref<SkinDisplayer> skinDisplayer;
    Ref<TutorialGiftController> gemGift, metalGift;

    void Launch() override;
    void FrameStep() override;

private:
    void GetShop();
    void getShopComplete(const C_ShopDetail& data);
    void FillPacks();
    void FillChests();
    void FillOffers();
    void AnnounceNewOffers();
    void FillWeeklySkins();
    void FillNewSkins();
    void WakeSalesman();
    void PlayForooshandehDialogs();
    void BackButton_Click();
    void btn_click();

    void ShowSections();
    Sequence ShowBundles();
    void AddOccasionBars(const std::vector<C_OccasionPack>& packs);
    void StackOccasionBars();
    void StackBars();
    void PutAwayEndedOffers();
    void AimScroll();
    void DoScroll();

    void MetalPack_Click(int OrderId);
    void BuyMetalPack(int OrderId);
    void ChestButton_Click(int ChestId);
    void BuyChest(const C_ChestPreview& chest);
    void orderChestComplete(int orderStatus, const std::optional<C_ChestDetail>& chestDetail);
    void FreeOffer_Click(const ShopStuffItem& offer);
    void ChancePack_Click(const ShopStuffItem& offer);
    void OpenOffer(const ShopStuffItem& offer, ShopStuffButton& tile);
    void HalfPrice_Click(const ShopStuffItem& offer);
    void SkipAmmoPackItem(const ShopStuffItem& itemData);
    void ContinuehalfPriceAmmo(Dialog& dialog);
    void SkinOffer_Click(const C_ShopSkin& data);
    void NewSkin_Click(const C_ShopSkin& data);
    void OrderSkinOfferComplete(const std::string& status, int tankId, const std::string& skinId, int gems);
    void OrderNewSKinOfferComplete(const std::string& status, int tankId, const std::string& skinId, int gems);
    void OccasionPack_Click(int packId);
    void orderOccasionPackComplete(const OccasionPackResult& answer);
    void btnBoon_Click();
    void SendBoonRequest();
    void OrderBoonComplete(const BoonResult& answer);

    std::optional<C_ShopDetail> shopData;
    std::vector<Ref<ShopOccasionPack>> occasionPackList;
    std::vector<Ref<Object>> occasionBars_;  // the soonest to end first
    Ref<Object> firstOccasionBar_;
    float bundlesHeight_ = 0;  // of the bundles, or the gap that stands in for them above the occasion packs
    float offersHeight_ = 0;   // of the bundles and the occasion packs
    float fixedBarsDrop_ = 0;
    std::deque<int> gemsOnOrder_;  // the prices of the chests whose answers are still to come
    std::string lastBoonCode;
    int audioDialogId = 0;

    float percentComplete = 1;
    float scrollTo = 0;
    float scrollVel = 0;
    bool doScroll = false;
};
