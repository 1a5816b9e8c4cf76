#pragma once

// The controls that ask before they act. `other` stands for all that stay shut until the tutorial is over.
enum class AccessName {
    menuAmmoShop,
    menuOil,
    menuStorage,
    menuTankShop,
    menuMetal,
    menuBattleBtn,
    other,
    dialogTankShopOKbtn,
    dialogTankShopEnterbtn,
    tankShopScroll,
    tankShopBuybtn,
    dialogUpgradeTankOKbtn,
    tankShopExitBtn,
    battleFireBtn,
    battleChangeAim,
    battleChangeAmmo,
    ammoSelectBack,
};

// The gate that keeps a new player on the tutorial's path: only the controls that the current moment expects may
// act. Before the player's step is known it refuses everything, and after the tutorial nothing.
//
//     if (!CheckButtonAccess::CheckOrScold(AccessName::menuBattleBtn)) return;
namespace CheckButtonAccess {

bool Check(AccessName ButtonName);

// The same, and a refusal says why: with a toast, or with the cancel sound as well.
bool CheckOrToast(AccessName ButtonName);
bool CheckOrScold(AccessName ButtonName);
// That refusal alone, for a screen that knows better than the gate.
void Scold();

}  // namespace CheckButtonAccess
