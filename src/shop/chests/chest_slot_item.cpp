/*
 * Moves one chest slot through its states and keeps its animation, timer and gem price in step
 * with them. Initial comes first, as the other methods work from the record it stores. State
 * changes pass through Enter, which sets the state and raises a single animator trigger. While the
 * chest unlocks, FrameStep refreshes the time and the price and calls Complete once the time has
 * run out. A chest scripted by the tutorial gets its own unlock time and can move the tutorial on
 * when it completes.
 */
#include "shop/chests/chest_slot_item.h"

#include "core/util/time_text.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/text/label.h"
#include "net/player_terms.h"
#include "shop/chests/chest_rules.h"
#include "shop/chests/tutorial_chests.h"
#include "tutorial/tutorial_manager.h"
#include "ui/sound/sfx_manager.h"
#include "ui/widgets/clock.h"

namespace {

constexpr float kRefreshSeconds = 0.5f;
// Enter lowers all of these before it raises one, so a new trigger must be added here too or it
// could stay raised.
constexpr const char* kTriggers[] = {"Open", "Lock", "Unlock", "Complete", "ReadyToUnlock"};

struct ChestSounds {
    const char* arrive;
    const char* unlock;
    const char* open;
};

constexpr ChestSounds kSounds[] = {
    {"Chest 1 & 2 New", "Chest 1&2&3 Ready_To_Unlock", "Chest 1 & 2 & 3 open"},
    {"Chest 1 & 2 New", "Chest 1&2&3 Ready_To_Unlock", "Chest 1 & 2 & 3 open"},
    {"Chest 3 new", "Chest 1&2&3 Ready_To_Unlock", "Chest 1 & 2 & 3 open"},
    {"Chest 4 New", "Chest 4 Ready_To_Unlock", "Chest 4 open"},
    {"Chest 5 new", "Chest 5 Ready to unlock", "Chest 5 open"},
};

const ChestSounds& SoundsOf(ChestType kind) {
    // Type 1 uses row 0. The clamp gives numbers outside the table the nearest row: 0 gets the
    // first and 9 the fifth.
    return kSounds[std::clamp<int>(static_cast<int>(kind), 1, std::ssize(kSounds)) - 1];
}

}  // namespace

// Stores the record and tells the animator about the chest, but leaves the state alone; Lock,
// ReadyToUnlock, Unlock or Complete has to follow to set it.
void ChestSlotItem::Initial(const C_ChestSlot& chestData, bool isNew) {
    chestSlotData = chestData;
    animator->SetInteger("ChestId", static_cast<int>(Kind()));
    animator->SetBool("IsNew", isNew);
}

// Only the latest trigger may be left raised, for a slot that changes while its page is hidden.
void ChestSlotItem::Enter(ChestSlotState newState, const char* trigger) {
    state = newState;
    for (const char* raised : kTriggers) animator->ResetTrigger(raised);
    animator->SetTrigger(trigger);
    // Cleared on each change of state. SetUnlockingTimeAndGem raises it again if a video is on
    // offer while the chest unlocks.
    animator->SetBool("VideoAvailable", false);
}

void ChestSlotItem::Lock() {
    if (!HasChest()) return;
    Enter(ChestSlotState::Lock, "Lock");
    txtLockTimer->text = TovLibrary::TimeSpanToTextAbbreviate(UnlockDuration(Kind()));
}

void ChestSlotItem::ReadyToUnlock() {
    if (!HasChest()) return;
    Enter(ChestSlotState::ReadyToUnlock, "ReadyToUnlock");
    // Shows UnlockWait, which knows the tutorial's time, where Lock shows the plain duration of
    // the kind.
    txtReadyToUnlockTimer->text = TovLibrary::TimeSpanToTextAbbreviate(UnlockWait());
}

void ChestSlotItem::Unlock(bool startNow) {
    if (!HasChest()) return;
    const DateTime now = Time::Wall();
    // With startNow the times are worked out here from the clock; without it the ones already in
    // the record are kept.
    if (startNow) {
        chestSlotData.videoAvailableTime = now + std::chrono::minutes(C_ChestSlot::kVideoAvailableInMinutes);
        chestSlotData.unlockTime = now + UnlockDuration(Kind());
    }
    const TutorialChest* scripted = CurrentTutorialChest();
    // In the tutorial's start step the scripted time replaces either value, and it must do so
    // before the time is shown below.
    if (scripted && TutorialManager::SubStepNumber() == scripted->StartSubStep()) {
        chestSlotData.unlockTime = now + TutorialChest::kUnlockTime;
    }
    // Enter has to come before ShowTimeAndGem, because GetGemRequire gives 0 in any state but
    // Unlocking.
    Enter(ChestSlotState::Unlocking, "Unlock");
    ShowTimeAndGem();
}

void ChestSlotItem::Complete() {
    if (!HasChest()) return;
    const TutorialChest* scripted = CurrentTutorialChest();
    // Only the step that waits for this chest is advanced, so a chest that completes at another
    // point leaves the tutorial where it is.
    if (scripted && TutorialManager::SubStepNumber() == scripted->WaitSubStep()) TutorialManager::NextSubStep();
    Enter(ChestSlotState::Complete, "Complete");
}

void ChestSlotItem::Open() {
    Enter(ChestSlotState::Free, "Open");
}

// Changes only the record. While the chest unlocks, the labels follow at the next refresh, and a
// riseTime already past completes the chest then.
void ChestSlotItem::SetVideoAvailableTime(DateTime newTime, int availableVideoCount, DateTime riseTime) {
    chestSlotData.videoAvailableTime = newTime;
    chestSlotData.remainingVideoCount = availableVideoCount;
    chestSlotData.unlockTime = riseTime;
}

bool ChestSlotItem::IsVideoAvailable() const {
    return state == ChestSlotState::Unlocking && chestSlotData.remainingVideoCount > 0 &&
           Time::Wall() > chestSlotData.videoAvailableTime;
}

// The price of the time still left, and 0 when nothing is unlocking. GetTotalGemRequire gives the
// full price in any state.
int ChestSlotItem::GetGemRequire() const {
    return state == ChestSlotState::Unlocking ? terms::GemsToSkip(GetRemainingTime()) : 0;
}

int ChestSlotItem::GetTotalGemRequire() const {
    return GemsToOpenAtOnce(Kind());
}

// Goes below zero once the unlock time has passed, and SetUnlockingTimeAndGem relies on that to
// complete the chest.
Duration ChestSlotItem::GetRemainingTime() const {
    if (state == ChestSlotState::Unlocking) return chestSlotData.unlockTime - Time::Wall();
    return state == ChestSlotState::Lock ? UnlockDuration(Kind()) : Duration::zero();
}

Duration ChestSlotItem::UnlockWait() const {
    return CurrentTutorialChest() ? TutorialChest::kUnlockTime : UnlockDuration(Kind());
}

void ChestSlotItem::FrameStep() {
    updateInterval -= Time::Delta();
    if (updateInterval > 0) return;
    // Set afresh and not added to, so one long frame leads to one refresh and not to several in a
    // row.
    updateInterval = kRefreshSeconds;
    SetUnlockingTimeAndGem();
}

void ChestSlotItem::SetUnlockingTimeAndGem() {
    if (state != ChestSlotState::Unlocking) return;
    ShowTimeAndGem();
    // Complete leaves the Unlocking state, so this runs once for each unlocking.
    if (GetRemainingTime() < Duration::zero()) return Complete();
    animator->SetBool("VideoAvailable", IsVideoAvailable());
}

void ChestSlotItem::ShowTimeAndGem() {
    txtUnlockingPrice->text = std::to_string(GetGemRequire());
    txtUnlockingTimer->text = TovLibrary::TimeSpanToTextAbbreviate(TimeLeftUntil(chestSlotData.unlockTime));
}

void ChestSlotItem::PlaySFX_NewChest() {
    OverlapUiSound(SoundsOf(Kind()).arrive);
}

void ChestSlotItem::PlaySFX_UnlockChest() {
    OverlapUiSound(SoundsOf(Kind()).unlock);
}

void ChestSlotItem::PlaySFX_OpenChest() {
    OverlapUiSound(SoundsOf(Kind()).open);
}

// This sound and the next are the same for all chests, so they do not go through kSounds.
void ChestSlotItem::PlaySFX_CompleteChest() {
    OverlapUiSound("Unlock_To_Complete");
}

void ChestSlotItem::PlaySFX_CompleteIdle() {
    OverlapUiSound("Complete idle");
}
