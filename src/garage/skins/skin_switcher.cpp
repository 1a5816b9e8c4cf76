/*
 * Lets the player step through a tank's looks, with the current one on the middle dot. Refresh,
 * called through the displayer, copies the looks from the profile, and Step moves through that
 * copy. A step changes the model at once and sends the choice; the server's reply then updates the
 * profile.
 */
#include "garage/skins/skin_switcher.h"

#include "core/protocol/client.h"
#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/ui/button.h"
#include "garage/tanks/tank_changer.h"
#include "garage/tanks/tank_selection.h"

void TankSkinSwitcher::Initial(TankChanger& displayer) {
    client().changeTankSkinComplete.Bind(this, &TankSkinSwitcher::ChangeTankSkinComplete);
    tankChanger = displayer;
    displayer.refreshSkinSwitcher.Bind(this, &TankSkinSwitcher::Refresh);
    btnPrev->onClick.Add(this, [this] { Step(-1); });
    btnNext->onClick.Add(this, [this] { Step(1); });
}

void TankSkinSwitcher::Refresh(int tankId) {
    const C_PlayerTank* tank = SharedInfo::playerInfo.FindTank(tankId);
    if (!tank || !tank->skins || tank->skins->empty()) return Hide();

    tankId_ = tankId;
    looks_ = *tank->skins;
    // The tank's own look takes index 0, so the list has at least two entries and Step never
    // divides by zero. A worn skin that is not listed also falls back to index 0.
    looks_.insert(looks_.begin(), "");
    const auto worn = std::ranges::find(looks_, tank->selectedSkin);
    _Refresh(worn == looks_.end() ? 0 : static_cast<int>(worn - looks_.begin()));
    Show();
}

void TankSkinSwitcher::_Refresh(int index) {
    selectedIndex = index;
    for (int dot = 0; dot < Count(circles); ++dot) {
        // A dot shows only if a look lies at its distance from the current one. With three looks
        // and index 0, dots 0 and 1 stand for -2 and -1 and are hidden, while dots 2 to 4 show.
        circles[dot]->SetActive(ElementAt(looks_, index - kDots / 2 + dot) != nullptr);
    }
}

void TankSkinSwitcher::Step(int direction) {
    const C_PlayerTank* tank = SharedInfo::playerInfo.FindTank(tankId_);
    if (!tank) return;
    // The count is added because % keeps a negative sign in C++. Going back from 0 among three
    // looks gives (0 - 1 + 3) % 3 = 2.
    _Refresh((selectedIndex + direction + Count(looks_)) % Count(looks_));
    const std::string skin = looks_[selectedIndex];
    tankChanger->ChangeSkin(tankId_, skin, tank->Level);
    client().ChangeTankSkin(tankId_, skin);
}

void TankSkinSwitcher::ChangeTankSkinComplete(const C_PlayerTank& tank, const std::string&) {
    SelectInProfile(tank);
}
