#pragma once

#include <vector>

#include "battle/shot/game_bullet.h"
#include "ui/dialogs/dialog.h"

class Image;
class UpgradeBar;
struct AmmoUpdateResult;

// Shows one ammo in detail and raises it by a level, for cards and metal. Gems make up for missing metal.
class DialogBuyAmmo final : public Dialog {
public:
    void Initial(int level, bool disableUpgradeBtn, int id);

    Callback<> Upgraded;  // the player's ammo list holds the new level

    Ref<Image> imgIcon, Border, imgHeader, xpIcon;
    std::vector<Ref<Image>> imgElements;
    Ref<Label> txtBulletName, txtComments, txtAmmoLevel, txtDamage, txtDamage2, txtXP, txtUpgradeMetal, txtMaxLevel;
    Ref<Object> objMaxLevel, experienceRow;
    Ref<UpgradeBar> upgradeBar;
    Ref<Button> btnUpgrade;

private:
    void ChangeAmmoLevel(int level);
    void CheckUpgradeResources();
    void ShowDamage();
    void btnUpgrade_Click();
    void OfferGems(int gems);
    void OrderUpgrade();
    void CheckAmmoUpdate();
    void UpdateAmmoComplete(const AmmoUpdateResult& answer);
    void Celebrate(const AmmoUpdateResult& answer);
    void RevealClosed(int xp);
    void NextTuturialStep75();
    void nextTutorialStepComplete(int newStep);

    int ammoId = 0;
    int ammoLevel = 1;
    GameBullet bulletInfo;
    bool locked_ = false;
    float lastClickTime = 0;
};
