#pragma once

#include <array>
#include <string>

#include "battle/flow/hud/players/medal_row.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class Image;
class Label;

// Presents the two players for the first five seconds of a battle, and is then destroyed.
class StartBattleCanvas1vs1 final : public Component {
public:
    static constexpr int kColouredPieces = 4;
    static constexpr float kShowSeconds = 5;

    struct Side {
        Ref<Image> avatar, imgClan;
        Ref<Label> txtName, txtTrophy, txtClanName;
        MedalRow medals;
        std::array<Ref<Image>, kColouredPieces> coloured;  // blue, until the side turns out to be the opponent's
    };

    // The avatars count from 0. `team` is the local player's: team 1 stands on the left.
    void SetAvatars(int leftAvatar, int rightAvatar, const std::string& name1, const std::string& name2, int trophy1,
                    int trophy2, int team, const C_PlayerState& ply1, const C_PlayerState& ply2);
    void Show();

    Side left, right;
    std::array<Sprite, kColouredPieces> redSprites;

private:
    bool displayed = false;
};
