/*
 * Turns taps on the menu's chest slots into orders for the server, and the answers back into slot
 * states. A tap fills `nowOperation`, directly or through a dialog's OK action; `FrameStep` sends
 * it, and `OrderBattleChestComplete` clears it and changes the slots. `Initial` has to run before
 * any of this means much, since it gives the slots their chests and stores the displayer that
 * shows what was inside. While the tutorial has a chest, taps take a separate path that changes
 * the first slot without an order.
 */
#include "shop/chests/chest_slots.h"

#include "core/pages/scene_switcher.h"
#include "core/protocol/client.h"
#include "core/state/player_pref_keys.h"
#include "core/state/shared_info.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "platform/services.h"
#include "shop/chests/chest_slot_item.h"
#include "shop/chests/dialog_chest_slot.h"
#include "shop/chests/tutorial_chests.h"
#include "shop/reveals/chest_displayer.h"
#include "tutorial/tutorial_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/rewards/credits.h"

namespace {

constexpr float kResendSeconds = 1;
// Stored in place of a chest type once a slot is opened, so that the next chest is news even when
// it is of the same kind: 3 is stored, opening stores -1, and a new 3 differs again.
constexpr int kOpenedMark = -1;

// The results of an order that change a slot.
constexpr int kDone = 0;
// Orders are repeated, so the first may have opened the chest before a later one is answered. The
// slot is then opened here as well.
constexpr int kAlreadyOpened = 2;
// These two refuse the video, but the slot still takes the video time and count that come with
// them.
constexpr int kVideoTooSoon = 6;
constexpr int kNoVideosLeft = 7;

// Notes what lies in the slot, and tells whether that is news.
bool RememberSlot(int slotIndex, int chestType) {
    auto& settings = platform::Device().settings;
    const std::string key = PlayerPrefKeys::ChestSlot(slotIndex);
    if (settings.GetInt(key) == chestType) return false;
    settings.SetInt(key, chestType);
    return true;
}

void ApplyToPlayer(const BattleChestResult& answer) {
    TakeServerTotal(ResourceType::Gem, answer.gem);
    TakeServerTotal(ResourceType::Metal, answer.metal);
    if (!answer.chestDetail) return;
    for (const C_ChestAmmo& ammo : answer.chestDetail->ChestNewAmmo) {
        // The check keeps a repeated answer from adding the same ammo twice.
        if (SharedInfo::playerInfo.FindAmmo(ammo.AmmoId)) continue;
        SharedInfo::playerInfo.PlayerAmmoes.push_back({.AmmoId = ammo.AmmoId, .Level = 1});
    }
}

void ShowSlotDialog(ChestSlotItem& slot, bool start, const DialogRequest& request) {
    ShowDialog<DialogOpenChestSlot>("DialogOpenChestSlot", request).Initial(slot, start);
}

}  // namespace

void ChestSlot::Setup() {
    instance = this;
    client().orderBattleChestComplete.Bind(this, &ChestSlot::OrderBattleChestComplete);
    // Every entry of `slots` must be filled by now, as each is used without a check. The index is
    // captured by value, so each button keeps its own.
    for (int i = 0; i < kCount; ++i) slots[i]->button->onClick.Add(this, [this, i] { Slot_Click(i); });
}

void ChestSlot::Initial(const std::array<C_ChestSlot, kCount>& slotsData, ShopChestDisplayer& chestDisplayer) {
    if (initialized) return;
    initialized = true;
    _chestDisplayer = chestDisplayer;
    // Worked out over all slots before the first is bound: if only slot 2 has started, slot 0 must
    // already be locked when its turn comes.
    const bool anyStarted = std::ranges::any_of(slotsData, &C_ChestSlot::unlocking);
    for (int i = 0; i < kCount; ++i) BindSlot(i, slotsData[i], anyStarted);
}

void ChestSlot::BindSlot(int slotIndex, const C_ChestSlot& data, bool anyStarted) {
    ChestSlotItem& slot = *slots[slotIndex];
    // An empty slot forgets nothing: a chest like the one last seen there is no news when it comes back.
    const bool empty = data.chestType == ChestType::NONE;
    slot.Initial(data, !empty && RememberSlot(slotIndex, static_cast<int>(data.chestType)));
    // The time may have run out while the game was closed. Such a chest still counts as started,
    // so the others stay locked until it is opened.
    if (data.unlocking && data.unlockTime <= Time::Wall()) {
        slot.Complete();
    } else if (data.unlocking) {
        slot.Unlock(false);
    } else if (anyStarted) {
        // An empty slot gets here or to the last branch too; its item ignores the call.
        slot.Lock();
    } else {
        slot.ReadyToUnlock();
    }
}

bool ChestSlot::IsFull() const {
    // A slot that is not there yet counts as room, not as a chest.
    return std::ranges::all_of(slots, [](const auto& slot) { return slot && slot->State() != ChestSlotState::Free; });
}

// A complete chest that has not been opened holds the turn as well, and so does a locked one.
bool ChestSlot::AnotherHoldsTheTurn(int slotIndex) const {
    return std::ranges::any_of(slots, [&](const auto& slot) {
        return slot != slots[slotIndex] && slot->State() != ChestSlotState::Free &&
               slot->State() != ChestSlotState::ReadyToUnlock;
    });
}

void ChestSlot::Slot_Click(int slotIndex) {
    if (const TutorialChest* chest = CurrentTutorialChest()) {
        // Waits for `Initial`, because the tutorial's opening step needs the displayer. Taps on
        // the other slots do nothing during such a step.
        if (slotIndex == 0 && initialized) TutorialClick(*chest);
        return;
    }
    // A second tap would overwrite the order that is still waiting for its answer.
    if (nowOperation) return;
    switch (slots[slotIndex]->State()) {
        case ChestSlotState::Free: break;
        case ChestSlotState::ReadyToUnlock: AskToStart(slotIndex); break;
        case ChestSlotState::Lock:
        case ChestSlotState::Unlocking: AskToHurry(slotIndex); break;
        case ChestSlotState::Complete: nowOperation = {OrderChestAct::Open, slotIndex}; break;
    }
}

void ChestSlot::AskToStart(int slotIndex) {
    // A slot can be ready while another unlocks: `OpenSlot` readies every locked slot, even after
    // a locked chest was opened for gems. The tap then puts the lock back instead of asking.
    if (AnotherHoldsTheTurn(slotIndex)) return slots[slotIndex]->Lock();
    const auto start = [this, slotIndex] { nowOperation = {OrderChestAct::Start, slotIndex}; };
    ShowSlotDialog(*slots[slotIndex], true, {.OKAction = {this, start}});
}

void ChestSlot::AskToHurry(int slotIndex) {
    const auto hurry = [this, slotIndex](Dialog& dialog) {
        // One OK action serves both ways, so the flag is read when the dialog confirms, not when
        // it opens.
        const bool watched = dialog.object().Require<DialogOpenChestSlot>().videoPlayed;
        nowOperation = {watched ? OrderChestAct::Video : OrderChestAct::OpenWithGem, slotIndex};
    };
    ShowSlotDialog(*slots[slotIndex], false, {.OKAction = {this, hurry}});
}

void ChestSlot::FrameStep() {
    if (!nowOperation) {
        // With no delay left over, a new order goes out on the first frame that sees it.
        requestDelay = 0;
        return;
    }
    requestDelay -= Time::Delta();
    if (requestDelay > 0) return;
    requestDelay = kResendSeconds;
    // Chest numbers in orders and answers start at 1: slot 0 goes out as 1, and the answer's 1
    // becomes slot 0 again.
    client().OrderChest(0, "battle", nowOperation->action, nowOperation->slotIndex + 1);
}

void ChestSlot::OrderBattleChestComplete(const BattleChestResult& answer) {
    ApplyToPlayer(answer);
    if (!nowOperation) return;  // the answer to a repeat
    // The order ends whatever its result, so a refused one is not sent again. An answer to another
    // act leaves it waiting.
    if (nowOperation->action == answer.orderAct) nowOperation.reset();
    if (answer.chestNum >= 1 && answer.chestNum <= kCount) ApplyToSlot(answer.chestNum - 1, answer);
}

void ChestSlot::ApplyToSlot(int slotIndex, const BattleChestResult& answer) {
    ChestSlotItem& slot = *slots[slotIndex];
    switch (answer.orderAct) {
        case OrderChestAct::NONE: break;
        case OrderChestAct::Start: UnlockSlot(slotIndex); break;
        case OrderChestAct::Open:
        case OrderChestAct::OpenWithGem:
            if (answer.result != kDone && answer.result != kAlreadyOpened) break;
            if (answer.result == kDone) SceneSwitcher::instance->ReloadPlayerAmmoes();
            OpenSlot(slotIndex);
            // `Kind` is read after the slot was opened, which works because the item keeps its
            // chest type.
            if (answer.chestDetail) _chestDisplayer->Show(static_cast<int>(slot.Kind()), *answer.chestDetail, true);
            break;
        case OrderChestAct::Video:
            if (answer.result != kDone && answer.result != kVideoTooSoon && answer.result != kNoVideosLeft) break;
            slot.SetVideoAvailableTime(answer.videoAvailableTime, answer.videoCount, answer.riseTime);
            break;
    }
}

void ChestSlot::UnlockSlot(int slotIndex) {
    // A repeated answer finds the slot already unlocking and must not start its countdown anew.
    if (slots[slotIndex]->State() != ChestSlotState::ReadyToUnlock) return;
    // Must come before the loop, which would otherwise lock this slot along with the other ready
    // ones.
    slots[slotIndex]->Unlock(true);
    for (const auto& slot : slots) {
        if (slot->State() == ChestSlotState::ReadyToUnlock) slot->Lock();
    }
}

void ChestSlot::OpenSlot(int slotIndex) {
    slots[slotIndex]->Open();
    RememberSlot(slotIndex, kOpenedMark);
    for (const auto& slot : slots) {
        if (slot->State() == ChestSlotState::Lock) slot->ReadyToUnlock();
    }
}

// With `tapSubStep` 1, a tap at sub step 1 shows the dialog and moves on to 2. OK unlocks the
// chest and leads to 3, cancel goes back to 1, and a tap at 4 opens the chest. Taps at 2 and 3 do
// nothing.
void ChestSlot::TutorialClick(const TutorialChest& chest) {
    const int subStep = TutorialManager::SubStepNumber();
    if (subStep == chest.tapSubStep) {
        const auto start = [this] {
            slots[0]->Unlock(true);
            TutorialManager::NextSubStep();
        };
        const auto stepBack = [] { TutorialManager::SetSubStepNumber(TutorialManager::SubStepNumber() - 1); };
        ShowSlotDialog(*slots[0], true, {.OKAction = {this, start}, .CancelAction = {this, stepBack}});
        TutorialManager::NextSubStep();
    } else if (subStep == chest.OpenSubStep()) {
        slots[0]->Open();
        _chestDisplayer->Show(static_cast<int>(chest.model), chest.reward, true);
        // A reward without metal must not set the player's metal to 0.
        if (chest.reward.Metal > 0) SharedInfo::resources.SetMetal(chest.reward.Metal);
        TutorialManager::NextSubStep();
    }
}
