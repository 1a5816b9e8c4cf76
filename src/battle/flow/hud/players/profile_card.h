#pragma once

#include "battle/flow/hud/flyout.h"
#include "battle/flow/hud/players/medal_row.h"
#include "engine/render/sprite.h"

class Image;
class Label;

// A player's record and medals, on a card that opens under their panel.
class BattleProfileController final : public Flyout {
public:
    BattleProfileController() : Flyout("ProfileDialog") {}

    void Init(const C_PlayerState& profile, const Sprite& avatar);

    Ref<Label> txtName, txtClan, txtTrophy, txtWins, txtWinSeries;
    Ref<Image> AvatarIcon;
    MedalRow medals;
};
