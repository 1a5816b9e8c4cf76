/*
 * Writes both players into the versus screen, turns the opponent's half red and plays the entrance
 * once. SetAvatars has to come before Show, which fills in nothing itself. Show also schedules the
 * screen's destruction, after the same time that the clip is built for.
 */
#include "battle/flow/hud/versus_screen.h"

#include "battle/flow/battle_records.h"
#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "msg/common.h"
#include "ui/pictures.h"
#include "ui/sound/sfx_manager.h"
#include "ui/text/text.h"

namespace {

constexpr float kMedalSpacing = 35;

void Present(const StartBattleCanvas1vs1::Side& side, int avatar, const std::string& name, int trophies,
             const C_PlayerState& player) {
    side.txtClanName->text = player.ClanName.empty() ? Text(msg::NoClan) : player.ClanName;
    side.imgClan->sprite = ClanFlagPicture(player.ClanFlag);
    side.medals.Display(player, kMedalSpacing);
    // Avatars count from 0 here but their pictures from 1, so avatar 0 gets picture 1.
    side.avatar->sprite = AvatarPicture(avatar + 1);
    side.txtName->text = name;
    side.txtTrophy->text = std::to_string(trophies);
}

}  // namespace

void StartBattleCanvas1vs1::SetAvatars(int leftAvatar, int rightAvatar, const std::string& name1,
                                       const std::string& name2, int trophy1, int trophy2, int team,
                                       const C_PlayerState& ply1, const C_PlayerState& ply2) {
    Present(left, leftAvatar, name1, trophy1, ply1);
    Present(right, rightAvatar, name2, trophy2, ply2);
    // Any team but 1 makes the left side the opponent.
    const Side& opponent = team == 1 ? right : left;
    for (int i = 0; i < kColouredPieces; ++i) opponent.coloured[i]->sprite = redSprites[i];
}

void StartBattleCanvas1vs1::Show() {
    // A second call returns here, before it could replay the sound or schedule another
    // destruction.
    if (std::exchange(displayed, true)) return;
    OverlapUiSound("pvp");
    object().SetActive(true);
    object().Require<Animator>().Play("StartBattle1vs1");
    DestroyAfter(kShowSeconds);
}
