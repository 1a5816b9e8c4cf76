#pragma once

#include <optional>

#include "engine/core/callback.h"
#include "engine/scene/object.h"
#include "ui/sound/sound_players.h"

class Animator;
class Button;
class Label;
class UpgradeBar;

// One figure of the reveal: its value, the gain, and their sum. The clip counts the last two up, with a ticking.
// The texts are written after the clip has moved, so that a tap that jumps to the end shows the end's figures in the
// very frame that shows the end.
class FigureCounter final : public Component {
public:
    Ref<Label> txtValue;
    Ref<Label> txtPlus;
    Ref<Label> txtSum;
    float fill = 0;
    float totalFill = 0;

    void Begin(int value, int nextValue);

private:
    void LateFrameStep() override;
    float Gain(float progress) const { return Lerp(0.f, gain_, progress); }

    int value_ = 0;
    float gain_ = 0;
    std::optional<BeepOnChange> ticker_;
    std::optional<BeepOnChange> totalTicker_;
};

// The full-screen celebration of a tank's new level. One long-lived object, which `AddTankUpdater` brings.
class TankUpdater final : public Component {
public:
    static inline Ref<TankUpdater> instance;

    Ref<Animator> animator;
    Ref<Button> btnBackGround;
    Ref<Object> tankInstantiateLocation;
    Ref<UpgradeBar> resourceBar;
    Ref<Label> txtTankName, txtTankLevel, txtNextTankLevel;
    Ref<FigureCounter> health, damage, power;
    float resBarFill = 1;
    bool isEnabled = false;  // from `Show` until `Close`

    void Show(int tankId, int levelBefore, Callback<> onClose);
    // Skips to the end of the show, and from there leaves.
    void Click();

    // The clips' events.
    void EnableClick() { clickEnabled = true; }
    void _EnterTank() { CueTank("UpgradeEnter"); }
    void _FadeoutTank() { CueTank("UpgradeFadeout"); }
    void Close();

private:
    void Setup() override;
    void LateFrameStep() override;
    void CueTank(std::string_view trigger) const;

    Callback<> CloseAction;
    Ref<Object> tankObject;
    bool clickEnabled = false;
};
