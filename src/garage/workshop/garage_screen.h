#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"
#include "garage/tanks/tank_records.h"
#include "garage/upgrade/stat_bars.h"

class bgTouchController;
class Button;
class Dialog;
class Label;
class MySnapScrolling;
class TankChanger;
class TutorialCharacter;
struct C_PlayerAmmo;

// The garage. The card in the middle of the carousel is the tank on the lift and, if the player may have it, the one
// that goes into battle. From here a tank is read about, dressed and upgraded.
class TankShopController final : public Component {
public:
    Ref<TutorialCharacter> tamirkarCharacter;
    Ref<Button> btnBack, btnBuyUpgrade, btnDisplayTankInfo, btnDisplayDriverInfo;
    Ref<Label> txtTankName, txtTankType, txtTankLevel, txtDeckCount1, txtPayload;
    TankStatBars bars;
    Ref<TankChanger> TankDisplayer;
    Ref<Object> Waiting;
    Ref<bgTouchController> touchController;
    Ref<MySnapScrolling> snapScroll;
    Ref<Object> xpParticleStartLocation;

    int selectedTankId = -1;

private:
    // An upgrade from its request until both its answer has come and its reveal has closed.
    struct Upgrade {
        C_TankInfo target;
        bool refused = false;
        std::optional<int> xpBefore = {};  // once the reward has been given
    };

    void Launch() override;
    void FrameStep() override;

    // Arriving and leaving.
    void WireControls();
    void RequestPlayerAmmoComplete(std::vector<C_PlayerAmmo> owned);
    void RequestPlayerTankComplete(const std::vector<C_PlayerTank>& owned);
    void ShowFirstTank();
    void StartSmallTalk();
    void PlayTamirkaarDialogs();
    void btnBack_Click();

    // Choosing.
    bool IsBusy() const;
    void NextTank();
    void PrevTank();
    void snapScroll_OnChange(int tankId, bool toRight);
    void SelectTank_Click(int tankId);
    void ChangePlayerTankComplete(const C_PlayerTank& tank);
    void DisplayTankInfo(int tankId, int tankLevel);
    void UnlockTanks(int fromLevel, int toLevel);

    // Upgrading.
    void touch_Click();
    void RequestUpgrade(Dialog& offer);
    void UpdateTankComplete(const TankUpdateResult& result);
    void RevealClosed();
    void ShowLevel(int tankId, int level);

    bool AnimateToRight = false;
    int audioDialogId = 1;
    int lastXpLevel = -1;
    std::optional<Upgrade> upgrade_;
};
