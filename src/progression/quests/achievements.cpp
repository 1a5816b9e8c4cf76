/*
 * Shows each achievement as a row for its current tier, and claims a finished tier. The panel
 * gathers the tiers and the value of each row's type and hands them over; the row then finds its
 * first open tier and draws reward, progress and status from it. A click sends the claim and moves
 * to the next tier by delayed calls, without waiting for an answer. A later Initial cancels those
 * calls and starts again from the server's lists.
 */
#include "progression/quests/achievements.h"

#include "core/protocol/client.h"
#include "core/state/shared_info.h"
#include "engine/animation/animator.h"
#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "menu/bars/progress_bars.h"
#include "menu/main/menu_controller.h"
#include "ui/rewards/icon_flight.h"
#include "ui/sound/sfx_manager.h"
#include "ui/text/text.h"

namespace {

constexpr float kFirstRowDepth = 95;
constexpr float kRowPitch = 170;
constexpr float kFlipDelay = 0.9f;
constexpr float kHalfFlipSeconds = 0.1667f;
// Both delayed calls share this name, so a single CancelInvoke drops the two together.
constexpr const char* kNextLevelCall = "SetToNextLevel";

struct BuildingGoal {
    std::string_view id;
    int barLength;
    int mostShown;
};

// The last number caps the collector level that is shown: level 4 counts as 3 for B_3 and as 4 for
// B_5.
constexpr BuildingGoal kBuildingGoals[] = {{"B_3", 15, 3}, {"B_5", 25, 5}, {"B_Full", 51, 51}};

// Part days are cut off: 36 hours give 1.
float WholeDays(Duration span) {
    return static_cast<float>(std::chrono::duration_cast<std::chrono::days>(span).count());
}

// Counts calendar days, so the length depends on the start: one year from 1 March 2023 is 366
// days, while from 29 February 2024 it ends on 28 February 2025, after 365.
Duration YearsFrom(DateTime start, std::int64_t years) {
    const auto day = std::chrono::floor<std::chrono::days>(start);
    auto later = std::chrono::year_month_day(day) + std::chrono::years(years);
    if (!later.ok()) later = later.year() / later.month() / std::chrono::last;  // the 29th of February
    return std::chrono::sys_days(later) - day;
}

void TakeOffMenuBadge(const std::string& tierId) {
    if (!UIController::instance) return;
    // Works on a copy and hands it back through the setter, so that the menu learns of the change.
    auto waiting = UIController::instance->Achivements();
    std::erase_if(waiting, [&](const auto& entry) { return entry.AchivementId == tierId; });
    UIController::instance->SetAchivements(std::move(waiting));
}

// Keeps the order of the table, which the rows use as the order of tiers. The result is empty for
// a type without tiers.
std::vector<C_MainQuestDetails> TiersOf(const std::string& type) {
    std::vector<C_MainQuestDetails> tiers = SharedInfo::cache.mainQuests;
    std::erase_if(tiers, [&](const C_MainQuestDetails& tier) { return tier.Type != type; });
    return tiers;
}

std::int64_t ValueOf(const std::string& type, const std::vector<C_AchivementValue>& values) {
    // Searches from the back, so the last entry wins if a type occurs twice. A type without an
    // entry counts as 0.
    const auto last = std::ranges::find(values.rbegin(), values.rend(), type, &C_AchivementValue::AchivementType);
    return last == values.rend() ? 0 : last->Value;
}

}  // namespace

void AchivementButton::Setup() {
    btnCollect->onClick.Add(this, &AchivementButton::btnCollect_Click);
}

void AchivementButton::Enabled() {
    // The exchange clears the flag, so only the first time the row is enabled sets the bool.
    if (std::exchange(firstAnimEnabled, false)) anim->SetBool("FirstAnimEnabled", true);
}

void AchivementButton::Initial(std::vector<C_MainQuestDetails> mainQuestDetails,
                               std::vector<C_AchivementRewardClaimed> claiedStatus, std::int64_t value) {
    // The server's word replaces a step to the next tier that is still under way.
    CancelInvoke(kNextLevelCall);
    // The cancelled call would have unlocked the button, so it has to be done here.
    btnCollect->interactable = true;

    anim->SetBool("FirstAnimEnabled", false);
    _mainQuestDetails = std::move(mainQuestDetails);
    _claiedStatus = std::move(claiedStatus);
    // An Arena value of 0 is shown as 1; other types keep their 0.
    _value = value == 0 && achivementType == "Arena" ? 1 : value;
    // Searches the lists stored just above, so it has to come after them.
    subQuestIndex = FirstOpenTier();
    ShowInformations();
}

int AchivementButton::ShownIndex() const {
    // Once all tiers are claimed the index equals their number, and the last tier stays on show: 5
    // of 5 gives 4. There must be at least one tier, which the panel ensures by skipping types
    // without any.
    return std::min(subQuestIndex, Count(_mainQuestDetails) - 1);
}

// Null means that the tier has no record yet and is still in progress. A record that is not
// claimed is a reward waiting; a claimed one is done. The pointer goes into _claiedStatus and is
// valid only until that list changes.
const C_AchivementRewardClaimed* AchivementButton::ClaimOf(int tier) const {
    return FindBy(_claiedStatus, &C_AchivementRewardClaimed::AchivementId, _mainQuestDetails.at(tier).Id);
}

// The first waiting reward wins. Without one, the number of claimed tiers is the index of the
// next, which assumes that tiers are claimed in order: two claimed and a third without a record
// give 2.
int AchivementButton::FirstOpenTier() const {
    int claimedTiers = 0;
    for (int tier = 0; tier < Count(_mainQuestDetails); ++tier) {
        const auto* claim = ClaimOf(tier);
        if (claim && !claim->Claimed) return tier;
        if (claim) ++claimedTiers;
    }
    return claimedTiers;
}

void AchivementButton::ShowInformations() {
    const int index = ShownIndex();
    const C_MainQuestDetails& tier = _mainQuestDetails.at(index);
    ShowReward(tier);
    ShowProgress(tier);
    objMedal->SetActive(tier.HasMedal);
    // A tier beyond the end of the list keeps the medal already there, while a missing description
    // is blanked.
    if (const Sprite* medal = ElementAt(sprMedals, index)) imgMedal->sprite = *medal;
    const MessageId* description = ElementAt(messagedIdes, index);
    txtDescriptions->text = description ? Text(*description, tier.GoalValue) : "";
    ShowStatus();
}

void AchivementButton::ShowReward(const C_MainQuestDetails& tier) {
    const bool gems = tier.Reward_Gem > 0;
    // Gems take precedence over metal. A tier with neither leaves the label and the icons as they
    // were.
    if (!gems && tier.Reward_Metal <= 0) return;
    txtReward->text = std::to_string(gems ? tier.Reward_Gem : tier.Reward_Metal);
    objGem->SetActive(gems);
    objMetal->SetActive(!gems);
}

void AchivementButton::ShowProgress(const C_MainQuestDetails& tier) {
    if (achivementType == "Building") {
        const BuildingGoal* goal = FindBy(kBuildingGoals, &BuildingGoal::id, tier.Id);
        if (!goal) return;
        bar->Max = static_cast<float>(goal->barLength);
        bar->Value = static_cast<float>(std::min(goal->mostShown, SharedInfo::menuData.MetalCollector.Level));
    } else if (achivementType == "Install") {
        // The value is an age in milliseconds, and the goal is in years. Both become days: an age
        // of 100 days against one year shows 100 of 365, or of 366 if a 29 February lies between.
        const Duration age = FromMilliseconds(static_cast<double>(_value));
        bar->Max = WholeDays(YearsFrom(Time::Wall() - age, tier.GoalValue));
        bar->Value = WholeDays(age);
    } else {
        bar->Max = static_cast<float>(tier.GoalValue);
        bar->Value = static_cast<float>(_value);
    }
}

void AchivementButton::ShowStatus() {
    status = Status::End;
    // Uses the raw index, not the clamped one, because only that can tell that all tiers are done.
    // The check also keeps ClaimOf within the list.
    if (subQuestIndex < Count(_mainQuestDetails)) {
        const auto* claim = ClaimOf(subQuestIndex);
        status = claim && !claim->Claimed ? Status::Full : Status::Normal;
    }
    bar->object().SetActive(status == Status::Normal);
    btnCollect->object().SetActive(status == Status::Full);
    objCollected->SetActive(status == Status::End);
    anim->SetBool("Full", status == Status::Full);
    anim->SetBool("End", status == Status::End);
}

void AchivementButton::btnCollect_Click() {
    const C_MainQuestDetails& tier = _mainQuestDetails.at(ShownIndex());
    // If the request is refused, the row and the menu's badge stay as they are.
    if (!client().OpenQuest("", QuestMessages::kClaimAchievement, tier.Type, tier.Id)) return;
    TakeOffMenuBadge(tier.Id);
    if (tier.Reward_Gem > 0) {
        FlyToCounter(objreward, ResourceType::Gem);
    } else if (tier.Reward_Metal > 0) {
        FlyToCounter(objreward, ResourceType::Metal);
    }
    SetToNextLevel();
}

// Named calls rather than a sequence, because they have to go on behind the other tab.
void AchivementButton::SetToNextLevel() {
    // Locked until the next tier is on show, so that a second tap cannot claim the same tier
    // again.
    btnCollect->interactable = false;
    Invoke(kNextLevelCall, kFlipDelay, [this] {
        // The flip is triggered only while the row is running, but the bools are cleared either
        // way.
        if (IsRunning()) anim->SetTrigger("Claim");
        anim->SetBool("Full", false);
        anim->SetBool("End", false);
    });
    // Runs about 1.07 seconds after the click, halfway through the flip, so the content changes in
    // the middle of the turn.
    Invoke(kNextLevelCall, kFlipDelay + kHalfFlipSeconds, [this] {
        ++subQuestIndex;
        ShowInformations();
        btnCollect->interactable = true;
    });
}

void AchivementButton::_Claim_SFX() {
    OverlapUiSound("Claim_SFX");
}

void AchivementsPanel::Initial(const std::vector<C_AchivementValue>& values,
                               const std::vector<C_AchivementRewardClaimed>& claimedStatus) {
    struct OrderedRow {
        int order;
        Object* row;
    };
    std::vector<Object*> stack;
    std::vector<OrderedRow> ordered;
    for (const auto& button : allButtons) {
        const auto tiers = TiersOf(button->achivementType);
        if (tiers.empty()) continue;
        button->Initial(tiers, claimedStatus, ValueOf(button->achivementType, values));
        // The status is up to date only after Initial, which works it out from the new lists.
        if (button->status == AchivementButton::Status::Full) {
            stack.push_back(&button->object());
        } else {
            ordered.push_back({tiers.front().Order, &button->object()});
        }
    }
    // A selection sort that moves the smallest remaining order to the front each time: 3, 1, 2
    // becomes 1, 3, 2 and then 1, 2, 3. Rows with equal orders may change places.
    for (auto next = ordered.begin(); next != ordered.end(); ++next) {
        std::iter_swap(next, std::ranges::min_element(next, ordered.end(), {}, &OrderedRow::order));
        stack.push_back(next->row);
    }

    float depth = kFirstRowDepth;
    for (Object* row : stack) {
        row->At(0, -depth).SetActive(true);
        // The height grows with each row placed and ends with the same margin as at the top: three
        // rows lie at 95, 265 and 435, which gives 530.
        object().sizeDelta.y = depth + kFirstRowDepth;
        depth += kRowPitch;
    }
}
