#pragma once

#include <vector>

#include "core/state/table_records.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "progression/quests/quest_records.h"
#include "ui/text/message_id.h"

class Animator;
class Button;
class Image;
class Label;
class TwoPartBarController;

// The row of one achievement. It shows the first tier that is not claimed yet, with a bar until the tier is reached
// and a claim button from then on.
class AchivementButton final : public Component {
public:
    enum class Status { Normal, Full, End };

    void Initial(std::vector<C_MainQuestDetails> mainQuestDetails, std::vector<C_AchivementRewardClaimed> claiedStatus,
                 std::int64_t value);
    void btnCollect_Click();
    void _Claim_SFX();

    std::string achivementType;
    // By tier.
    std::vector<MessageId> messagedIdes;
    std::vector<Sprite> sprMedals;

    int subQuestIndex = 0;  // of the shown tier; the number of tiers once all are claimed
    Status status = Status::Normal;

    Ref<Animator> anim;
    Ref<Label> txtDescriptions, txtReward;
    Ref<Object> objCollected, objreward, objMedal, objMetal, objGem;
    Ref<Image> imgMedal;
    Ref<Button> btnCollect;
    Ref<TwoPartBarController> bar;

private:
    void Setup() override;
    void Enabled() override;
    int ShownIndex() const;
    const C_AchivementRewardClaimed* ClaimOf(int tier) const;
    int FirstOpenTier() const;
    void ShowInformations();
    void ShowReward(const C_MainQuestDetails& tier);
    void ShowProgress(const C_MainQuestDetails& tier);
    void ShowStatus();
    void SetToNextLevel();

    std::vector<C_MainQuestDetails> _mainQuestDetails;
    std::vector<C_AchivementRewardClaimed> _claiedStatus;
    std::int64_t _value = 0;
    bool firstAnimEnabled = true;
};

// Fills the achievements' rows and stacks them in its object: those with a claim waiting first, then by their order.
class AchivementsPanel final : public Component {
public:
    void Initial(const std::vector<C_AchivementValue>& values,
                 const std::vector<C_AchivementRewardClaimed>& claimedStatus);

    std::vector<Ref<AchivementButton>> allButtons;
};
