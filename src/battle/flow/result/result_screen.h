#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

class Animator;
class Button;
class Image;
class Label;
class ParticleSystem;
struct C_GameResult;
struct C_PlayerState;

// Closes a battle: first the outcome, the stars and the two players with their tanks, then a page of what was won.
class BattleResultController final : public Component {
public:
    void ShowResult(const C_GameResult& result);

    void BtnBack_Click();
    void BtnSkip_Click();
    void BtnExit_Click();
    void _StartHeaderAnimation_();

    void FrameStep() override;

    Ref<Animator> animator, headerAnimator;
    Ref<Button> btnBack, btnSkip, btnExit;
    Ref<Image> imgFriendAvatar1, imgEnemyAvatar1;
    Ref<Label> txtFriendName1, txtEnemyName1;
    Ref<Label> txtTrophy, txtMetal, txtChestName;
    std::vector<Ref<Object>> objChests;  // by chest type
    std::vector<Ref<Object>> MyTankPoses, EnemyTankPoses;
    std::string sortLayerName;  // the clips change it to move the tanks behind the rewards

private:
    void ShowRewards(const C_GameResult& result);
    void ConnectButtons();
    void ShowOutcome(int winnerTeam);
    void PlacePlayer(const C_PlayerState& participant);

    std::string lastSortLayerName;
    bool isShowingResult = false;
};

// The sparks of the three stars over the result. The header's clips set them off.
class HeaderStarPs final : public Component {
public:
    Ref<ParticleSystem> LeftStarPs, MiddleStarPs, RightStarPs;
    Ref<ParticleSystem> LeftStarBurstPs, MiddleStarBurstPs, RightStarBurstPs;

    void _PlayLeftStarPs();
    void _PlayMiddleStarPs();
    void _PlayRightStarPs();
    void _PlayLeftStarBurstPs();
    void _PlayMiddleStarBurstPs();
    void _PlayRightStarBurstPs();
};
