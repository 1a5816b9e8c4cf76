/*
 * Fills the result screen with a battle's outcome and turns taps into animator flags. `ShowResult`
 * writes the texts, wires the buttons, sets the outcome and places the tanks, then starts the
 * players' page with `Init`. From there the clips lead: they call `_StartHeaderAnimation_` and
 * change `sortLayerName`, which `FrameStep` watches. The buttons cut an entrance short, move on to
 * the rewards or leave for the main menu.
 */
#include "battle/flow/result/result_screen.h"

#include "battle/flow/hud/battle_music.h"
#include "battle/flow/result/result_sorting.h"
#include "core/scene_names.h"
#include "core/state/shared_info.h"
#include "engine/animation/animator.h"
#include "engine/core/lists.h"
#include "engine/particles/particle_system.h"
#include "engine/render/image.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "msg/battle_hud.h"
#include "ui/pictures.h"
#include "ui/tanks/tank_model.h"
#include "ui/text/message_manager.h"
#include "ui/text/text.h"

namespace {

// Places within the tanks' sort layer: in front of the shade at 10 they make 16 for the player's
// own tank and 11 for the enemy's.
constexpr int kFrontTank = 6;
constexpr int kBackTank = 1;

// A skin that is not on the device gives way to the plain tank, and an unknown tank to an empty stand.
void PlaceTank(Object& stand, const C_PlayerState& participant) {
    if (!HasTankModel({.id = participant.TankId})) return;
    BuildTankModel(stand, {.id = participant.TankId, .level = participant.TankLevel, .skin = participant.TankSkin});
}

}  // namespace

void BattleResultController::ShowResult(const C_GameResult& result) {
    ShowRewards(result);
    object().SetActive(true);
    ConnectButtons();
    // These must be down before `Init` goes up: with `Result` still set, the pages would run
    // straight through to the rewards.
    for (const char* flag : {"SKipMenu", "SkipResult", "Result"}) animator->SetBool(flag, false);
    headerAnimator->SetInteger("Stars", result.Cup);
    ShowOutcome(result.WinnerTeam);
    for (const C_PlayerState& participant : SharedInfo::battleData.players) PlacePlayer(participant);
    animator->SetInteger("TeamPlayers", 1);
    // Comes last, since it sets the page clip going and the texts, tanks and outcome should be in
    // place by then.
    animator->SetBool("Init", true);
}

void BattleResultController::ShowRewards(const C_GameResult& result) {
    const int chest = static_cast<int>(result.ChestType);
    txtChestName->text =
        result.ChestType == ChestType::NONE ? Text(msg::NoChestWon) : MessaageManager::GetChestName(chest - 1);
    for (int i = 0; i < Count(objChests); ++i) objChests[i]->SetActive(i == chest);
    txtMetal->text = std::to_string(result.MetalReward);
    txtTrophy->text = std::to_string(result.Trophy);
}

void BattleResultController::ConnectButtons() {
    // Without this, a second call would add the handlers again and one tap would run them twice.
    for (const auto& button : {btnBack, btnSkip, btnExit}) button->onClick.Clear();
    btnBack->onClick.Add(this, &BattleResultController::BtnBack_Click);
    btnSkip->onClick.Add(this, &BattleResultController::BtnSkip_Click);
    btnExit->onClick.Add(this, &BattleResultController::BtnExit_Click);
}

// Team 0 stands for a draw. Exactly one of the three flags comes out true: with the player in team
// 2, winner 1 is a loss, 2 a win and 0 a draw.
void BattleResultController::ShowOutcome(int winnerTeam) {
    const bool draw = winnerTeam == 0;
    const bool won = !draw && winnerTeam == SharedInfo::battleData.team;
    const bool lost = !draw && !won;
    // A scene without the music object just gets no tune. A draw shares the victory music.
    if (const Object* music = World::Find("Music")) {
        auto& player = music->Require<BattleMusicController>();
        lost ? player.PlayDefeat() : player.PlayVictory();
    }
    animator->SetBool("Win", won);
    animator->SetBool("Lose", lost);
    animator->SetBool("Draw", draw);
    // The header has its own names for two of the flags: `Victory` for `Win` and `Defeat` for
    // `Lose`.
    headerAnimator->SetBool("Victory", won);
    headerAnimator->SetBool("Defeat", lost);
    headerAnimator->SetBool("Draw", draw);
}

void BattleResultController::PlacePlayer(const C_PlayerState& participant) {
    const bool isFriend = participant.Team == SharedInfo::battleData.team;
    (isFriend ? imgFriendAvatar1 : imgEnemyAvatar1)->sprite = AvatarPicture(participant.Avatar);
    (isFriend ? txtFriendName1 : txtEnemyName1)->text = participant.DisplayName;
    // `at` throws if the layout has given that side no stand. The side is told by the team, so it
    // does not matter in which order the players are listed.
    Object& stand = *(isFriend ? MyTankPoses : EnemyTankPoses).at(0);
    stand.sorting = result_sorting::OfTank(result_sorting::kTanksInFront, isFriend ? kFrontTank : kBackTank);
    PlaceTank(stand, participant);
}

void BattleResultController::FrameStep() {
    // Both names start out empty, so the order set in `PlacePlayer` holds until a clip writes a
    // new layer name. After that the work is done once per change, not in each frame.
    if (sortLayerName == lastSortLayerName) return;
    // The number runs on across both lists: with one stand a side, the enemy's gets 6 and the
    // player's own 5. Behind the shade these are the final orders, below its 10.
    int number = kFrontTank;
    for (const auto* stands : {&EnemyTankPoses, &MyTankPoses}) {
        for (const auto& stand : *stands) stand->sorting = result_sorting::OfTank(sortLayerName, number--);
    }
    lastSortLayerName = sortLayerName;
}

// A tap beside the buttons cuts the page's entrance short.
void BattleResultController::BtnBack_Click() {
    // The flag has to fit the page on show, as each one is tested by the states of its own page.
    animator->SetBool(isShowingResult ? "SkipResult" : "SKipMenu", true);
}

void BattleResultController::BtnSkip_Click() {
    // From here on, taps on the ground are meant for the rewards' entrance.
    isShowingResult = true;
    animator->SetBool("Result", true);
}

void BattleResultController::BtnExit_Click() {
    Scenes::Load(SceneName::MainMenu);
}

void BattleResultController::_StartHeaderAnimation_() {
    // May be called twice, by the clip and again by the state it is cut short to; setting the flag
    // again changes nothing.
    headerAnimator->SetBool("Init", true);
}

void HeaderStarPs::_PlayLeftStarPs() {
    LeftStarPs->Play();
}

void HeaderStarPs::_PlayLeftStarBurstPs() {
    LeftStarBurstPs->Play();
}

void HeaderStarPs::_PlayMiddleStarPs() {
    MiddleStarPs->Play();
}

void HeaderStarPs::_PlayMiddleStarBurstPs() {
    MiddleStarBurstPs->Play();
}

void HeaderStarPs::_PlayRightStarPs() {
    RightStarPs->Play();
}

void HeaderStarPs::_PlayRightStarBurstPs() {
    RightStarBurstPs->Play();
}
