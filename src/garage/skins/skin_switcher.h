#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

class Button;
class TankChanger;
struct C_PlayerTank;

// Two arrows and a row of dots under a tank, which step through the looks that the player owns for it.
class TankSkinSwitcher final : public Component {
public:
    static constexpr int kDots = 5;

    Ref<Button> btnPrev;
    Ref<Button> btnNext;
    std::vector<Ref<Object>> circles;  // the middle one is the current look

    void Initial(TankChanger& displayer);
    // Hides itself for a tank that has no other look.
    void Refresh(int tankId);
    void Show() { object().SetActive(true); }
    void Hide() { object().SetActive(false); }

private:
    void _Refresh(int index);
    void Step(int direction);
    void ChangeTankSkinComplete(const C_PlayerTank& tank, const std::string& skinName);

    Ref<TankChanger> tankChanger;
    int tankId_ = 0;
    std::vector<std::string> looks_;  // the tank's own, then its skins
    int selectedIndex = 0;
};
