#pragma once

#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "engine/scene/object.h"
#include "shop/chests/chest_records.h"

class Button;
class BuyBulletButton;
class Label;
class ScrollView;
class ShopChestDisplayer;
class TutorialCharacter;
struct C_PlayerAmmo;
struct C_PlayerTank;
struct C_ShopDetail;

// The old man's workshop: every ammo of the catalogue by weight class, to look at and upgrade, and the shop's three
// chests.
class AmmoShopController final : public Component {
public:
    struct Section {
        Ref<Object> line;    // its heading
        Ref<Object> bottom;  // its shelf
    };
    struct ChestTile {
        Ref<Button> button;
        Ref<Label> price;
        std::optional<C_ChestPreview> chest;
    };

    static inline Ref<AmmoShopController> instance;

    void Close();
    // Sets the wallet's metal or experience once the icons have landed.
    Sequence CollectResources(ResourceType resource, int newValue, float delay);

    Ref<Label> txtChestsHeader;
    Ref<Button> btnShowResources, btnBack;
    Ref<ShopChestDisplayer> shopChestDisplayer;
    Ref<TutorialCharacter> forooshandehCharacter;
    Template btnBuyAmmoPrefab;
    Ref<ScrollView> scrollRect;
    std::array<Section, 4> sections;  // light, medium, heavy, special
    std::array<ChestTile, 3> chestTiles;
    Ref<Object> Loading, TapFinger;
    std::vector<Ref<BuyBulletButton>> bulletButtons;

private:
    void Launch() override;
    void FrameStep() override;

    void RequestPlayerTank();
    void RequestPlayerTankComplete(const std::vector<C_PlayerTank>& tanks);
    void CreateButtons();
    int FillSection(AmmoType weightClass, float top);
    void RequestPlayerAmmo();
    void requestPlayerAmmoComplete(const std::vector<C_PlayerAmmo>& owned);
    void ScrollToWantedCard();
    void CullCards();

    void LoadChests();
    void getShopComplete(const C_ShopDetail& shop);
    void ChestButton_Click(const ChestTile& tile);
    void BuyChest(const C_ChestPreview& chest);
    void orderChestComplete(int status, const std::optional<C_ChestDetail>& detail);

    void StartDialogs();
    void PlayForooshandehDialogs();
    void PointAtCard();
    void TutorialChanged();

    int audioDialogId = 1;
    std::deque<int> gemsOnOrder_;  // paid for chests that have not come yet
    bool doScroll = false;
    float scrollTotalTime = 1.7f;
    float scrollVel = 0;
    float percentComplete = 1;
    float scrollTo = 0;
};
