#pragma once

#include <optional>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "progression/pass/pass_records.h"

class BattlePassBar;
class BattlePassButton;
class Button;
class CardDisplayer;
class Image;
class Label;
class ScrollView;
class ShopChestDisplayer;
struct PassStep;

// One season on the pass screen: its poster, and its steps in a strip that scrolls sideways.
struct SeasonPage {
    Ref<Object> root;
    Ref<Image> imgPoster;
    Ref<Label> txtSeasonName, txtSeasonNumber;
    Ref<Label> txtNextSeasonTime;
    Ref<ScrollView> scroll;

    BattlePass pass;  // the tiles and bars point into it
    int stars = 0;
    std::vector<Ref<BattlePassButton>> freeTiles, premiumTiles;
    std::vector<Ref<BattlePassBar>> bars;

    // Null for a step that is not on the strip.
    BattlePassButton* Tile(int step, bool premium) const;
    BattlePassBar* Bar(int step) const;
};

// The battle pass page of the main menu. It is built once, from the seasons that the menu has cached; after that only
// claims and bought steps change it.
class BattlePassController final : public Component {
public:
    void ShowCurrentPassPage();

    Ref<CardDisplayer> cardDisplayer;
    Ref<ShopChestDisplayer> shopChestDisplayer;
    Template passButtonPrefabFree, passButtonPrefabPremium, passBarPrefab;
    Sprite sprPremiumCard, sprPremiumAvatarCard;
    Ref<Button> btnClose, btnPassDescription, btnCurrentPass, btnPrevPass;
    Ref<Object> objCurrentPassActivated;
    Ref<Object> spliterTransform, unlockTimerTransform;  // between the unlocked steps and the rest
    Ref<Label> txtUnlockNextStepTime;
    Ref<Object> objPrevPassNotification;
    Ref<Label> txtPrevPassNotification;
    SeasonPage current, previous;

private:
    static constexpr float kBadgeRefreshSeconds = 0.3f;

    // pass_screen.cpp
    void Launch() override;
    void FrameStep() override;
    void ShowPage(const SeasonPage& page);
    void ShowDescription();
    void ShowHeader(SeasonPage& page, const std::optional<BattlePassMetaData>& metaData);
    void BuildStrip(SeasonPage& page);
    void PlaceStep(SeasonPage& page, const PassStep& step, float x, bool last);
    void MarkNextUnlock(const PassReward& reward, float x, float previousWidth);

    // pass_claims.cpp
    void ClaimBattlePassComplete(const PassClaimResult& answer);
    void Reveal(const Reward& reward, Object& tile);
    void BarBuyButton_Click(int clickedPassStepId);
    void BuyPassStepComplete(const PassStepResult& answer);
    void ChangePassStars(int passId, int stepId, int newPassStars);
    Sequence FillBarAnimation(int startStar, int buyedStepId);

    std::optional<DateTime> unlockNextStepTime;
    DateTime nextSeasonTime;
    bool inited = false;
    float t = kBadgeRefreshSeconds;
};
