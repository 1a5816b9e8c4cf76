/*
 * Fills one daily quest row from its record and plays the claim. `Init` copies the rewards into
 * the row, because `Open` pays them out later without seeing the record again. The look is kept
 * twice: in `look_`, which decides whether a click counts, and in three animator bools, which pick
 * the state built by `AnimateQuestRow`. `SetLook` is the one place that writes both.
 */
#include "progression/quests/quest_button.h"

#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "menu/bars/progress_bars.h"
#include "progression/quests/quest_records.h"
#include "progression/quests/quest_texts.h"
#include "ui/rewards/credits.h"
#include "ui/rewards/icon_flight.h"
#include "ui/sound/sfx_manager.h"

namespace {

// Limits the icons that fly, not the amount: a reward of 25 gems sends 10 icons and credits 25.
constexpr int kMostIcons = 10;

}  // namespace

void QuestButton::Setup() {
    btnCollect->onClick.Add(this, &QuestButton::btnCollect_Click);
}

void QuestButton::Init(const C_Quest& quest, bool isCompleted) {
    Type = quest.name;
    Gem = quest.gem;
    Metal = quest.metal;
    // Despite its name, this takes the quest's coins; the record's own `xp` is not used here.
    Xp = quest.Coin;

    imgQuest->sprite = Sprite(QuestIconName(quest));
    txtTitle->text = QuestTitle(quest);
    txtComment->text = QuestRowText(quest);
    // Metal and gems share one place on the card, so just one is shown. Metal wins when it is
    // above zero; a quest with neither shows a gem count of 0.
    objMetal->SetActive(Metal > 0);
    objGem->SetActive(Metal < 1);
    txtMetal->text = std::to_string(Metal);
    txtGem->text = std::to_string(Gem);
    txtXp->text = std::to_string(Xp);
    bar->Max = static_cast<float>(quest.value);
    bar->Value = static_cast<float>(quest.MyValue);

    // The flag goes before the progress, so a completed quest shows its claim button whatever
    // `MyValue` holds.
    if (isCompleted) return Complete();
    SetLook(quest.MyValue == C_Quest::kClaimed ? Look::Claimed : Look::InProgress);
}

void QuestButton::Complete() {
    SetLook(Look::Completed);
}

void QuestButton::Open() {
    // The look changes before the rewards fly, so a further click on the button no longer passes
    // the test in `btnCollect_Click`.
    SetLook(Look::Claimed);
    CollectResources();
}

// At most one of the three bools is true after this; `Look::Empty` would clear them all.
void QuestButton::SetLook(Look look) {
    look_ = look;
    animator->SetBool("InProgress", look == Look::InProgress);
    animator->SetBool("Completed", look == Look::Completed);
    animator->SetBool("Claimed", look == Look::Claimed);
}

void QuestButton::btnCollect_Click() {
    if (look_ == Look::Completed) Click(Type);
}

void QuestButton::CollectResources() {
    if (Gem > 0) {
        FlyToCounter(objGem, ResourceType::Gem, {.count = std::min(Gem, kMostIcons)});
        OwedReward(ResourceType::Gem, Gem).CreditOnLanding();
    }
    if (Xp > 0) {
        // Coins fly to the chest's meter through `CoinPosition`, which the layout must have set,
        // while gems and metal fly to their counters.
        TovTweener::instance->Collect(objCoin, CoinPosition, ResourceType::Coin, {.count = std::min(Xp, kMostIcons)});
        OwedReward(ResourceType::Coin, Xp).CreditOnLanding();
    }
    if (Metal > 0) {
        FlyToCounter(objMetal, ResourceType::Metal, {.count = std::min(Metal, kMostIcons), .sfxName = ""});
        OwedReward(ResourceType::Metal, Metal).CreditOnLanding();
    }
}

void QuestButton::_Claim_SFX() {
    OverlapUiSound("Claim_SFX");
}
