#pragma once

#include <vector>

#include "engine/scene/object.h"

class Image;
class Label;
class UpgradeBar;
struct C_TankInfo;

// The one tank that no XP level unlocks: it is earned by inviting friends.
inline constexpr int kReferralTank = 10;

// A tank's card in the garage's carousel: its level and cards, what unlocks it, and the discount on its next upgrade.
class NewTankButton final : public Component {
public:
    int TankId = 0;
    int TankLevel = 1;

    Ref<Image> frame, imgIcon, imgCardBack;
    Ref<Label> txtTankLevel, txtLevelReq, oldPrice, txtNewPrice, txtDiscount;
    Ref<Object> objLevelRequire, objReferralFriendIcon, lockObject;
    std::vector<Ref<Object>> discountObjects;
    Ref<UpgradeBar> upgradeBar;

    // Level 0 for a tank that is not owned.
    void Initial(int tankId, int level);
    void ReDraw();
    void Upgrade(int level);
    void BuyTank();
    void SetLevel(int level);

private:
    const C_TankInfo* GetTankInfo(int level) const;
    void Draw(int shownLevel, bool mayLookLocked);
    void DrawDiscount(const C_TankInfo* next);
    void DrawLock(bool locked);
};
