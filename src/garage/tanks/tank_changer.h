#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/ui/pointer.h"

class InMenuTankController;

// Shows one tank on a menu screen, standing on this object's origin, and drives it off when another is chosen. For
// `OnClick`, give the object or a child a `TapArea`.
class TankChanger final : public PointerHandler {
public:
    static std::string GetAssetBundleName(int tankId, const std::string& skinName, bool inMenu);

    int TankId = 0;
    int level = 1;
    bool ShowSkinSwitcher = false;
    bool PlayAnimation = false;
    bool AnimateToRight = false;
    bool DarkDraw = false;
    bool PlayTankAudio = false;
    Callback<> OnClick;
    Callback<int /*tankId*/> refreshSkinSwitcher;

    void ChangeTank(int tankId, std::string skinName, int tankLevel);
    // Also makes it the skin that the player's tank wears. Nothing is redrawn for a tank that is not owned.
    void ChangeSkin(int tankId, std::string skinName, int tankLevel);
    void ChangeTankLevel(int tankLevel);
    void Refresh();
    void SetDark(bool dark);
    void DisplaySkinSwitcher();

    int GetTankId() const { return TankId; }
    int GetTankLevel() const { return level; }
    // Null while no tank is shown.
    InMenuTankController* Model() const;

    void Click(const PointerEvent&) override;

private:
    bool Slides() const { return PlayAnimation && !isSkinChanging; }
    void RemoveModel();
    void LoadModel();

    std::string _skinName;
    int lastId = -1;
    std::string lastSkinName;
    Ref<InMenuTankController> lastTank;
    bool isSkinChanging = false;
};
