#pragma once

#include <optional>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "ui/sound/sound_players.h"

class Animator;
class Button;
class Image;
class Label;
class UpgradeBar;

// Celebrates an ammo upgrade over the whole screen: the card flips to its new level and the damage counts up. Its
// clip writes the three fills, which it turns into numbers once the clip has moved, so that a tap that skips ahead
// shows the figures of where it skipped to in the same frame.
class CardUpdaterController final : public Component {
public:
    static inline Ref<CardUpdaterController> instance;

    void Show(int ammoId, int newLevel, Callback<> complete);
    bool IsShowing() const;
    void EnabledClick();

    Ref<Animator> animator;
    Ref<Button> btnBackGround;
    Ref<UpgradeBar> upgradeBar;
    Ref<Image> imgAmmoIcon, border;
    Ref<Label> txtAmmoName, txtAmmoLevel, txtAmmoNextLevel;
    Ref<Label> txtDamage1, txtDamage2, txtDamage3;  // the old damage, the gain, the new damage
    Ref<Label> txtMeshThisLevel, txtMeshNextLevel, txtMeshThisLevelDamage, txtMeshNextLevelDamage;  // on the card

    float barFill = 1;
    float damageFill = 0;
    float totalFill = 0;

private:
    void Setup() override;
    void LateFrameStep() override;
    int CountedDamage(float fill, BeepOnChange& ticks) const;
    void btnBackground_Click();
    void close();

    int thisLevelDamage = 0;
    int nextLevelDamage = 0;
    int resourceRequire = 0;
    Callback<> onComplete;
    std::optional<BeepOnChange> bocDamagePlus, bocDamageTotal;
    bool initialized = false;  // open, and not yet closing
    bool skiped = false;
};
