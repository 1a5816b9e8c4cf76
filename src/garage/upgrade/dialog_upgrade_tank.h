#pragma once

#include <optional>

#include "garage/tanks/tank_records.h"
#include "garage/upgrade/stat_bars.h"
#include "ui/dialogs/dialog.h"

class Image;
class Object;
class UpgradeBar;

// Offers a tank's next level for cards and metal. Its OK action sends the request, and calls `Pay` once that is out.
class DialogUpgradeTank final : public Dialog {
public:
    int TankId = 0;
    int TankLevel = 0;
    std::optional<C_TankInfo> nextLevel;  // none at the highest level

    Ref<UpgradeBar> upgradeBar;
    Ref<Label> txtmpvalue, txtmpVAlueOld, txtDiscount, txtXP, txtPayload, txtDeck, txtTankLevel, txtTankType;
    Ref<Object> objDiscount, objReward, objMaxLevel;
    Ref<Button> btnDiscountInfo, OkButton;
    Ref<Image> imgIcon;
    TankStatBars bars;

    void Initial(int tankId, int tankLevel);
    // Takes the agreed price from the wallet: metal, or all the metal and gems for the rest.
    void Pay() const;

private:
    void Launch() override;

    void ShowTank(const C_TankInfo& row);
    void ShowOffer();
    float Multiplier() const;
    int GetMetalRequire() const;
    int Cards() const;
    void Upgrade_Click();
    void Confirm(int gems);

    int gemsAgreed_ = 0;
};
