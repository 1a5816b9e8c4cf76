#pragma once

#include "engine/scene/component.h"
#include "shop/chests/chest_records.h"

class Animator;
class Button;
class Label;

enum class ChestSlotState {
    Free,
    Lock,  // waits while another chest unlocks, or lies complete
    ReadyToUnlock,
    Unlocking,
    Complete,
};

// One chest slot of the main menu: its chest, its countdown and its price. `ChestSlot` decides when it changes state;
// by itself it only notices that the time is up.
class ChestSlotItem final : public Component {
public:
    Ref<Label> txtUnlockingTimer;
    Ref<Label> txtUnlockingPrice;
    Ref<Label> txtReadyToUnlockTimer;
    Ref<Label> txtLockTimer;
    Ref<Animator> animator;
    Ref<Button> button;

    void Initial(const C_ChestSlot& chestData, bool isNew);
    ChestSlotState State() const { return state; }
    // It stays known after the chest has been opened.
    ChestType Kind() const { return chestSlotData.chestType; }

    // A slot without a chest ignores these four.
    void Lock();
    void ReadyToUnlock();
    void Unlock(bool startNow);
    void Complete();
    void Open();

    void SetVideoAvailableTime(DateTime newTime, int availableVideoCount, DateTime riseTime);
    bool IsVideoAvailable() const;
    int GetGemRequire() const;
    int GetTotalGemRequire() const;
    Duration GetRemainingTime() const;
    // How long the chest will take once it is started: the tutorial's chests are quick.
    Duration UnlockWait() const;

    // For the slot's clips. The grander chests have sounds of their own.
    void PlaySFX_NewChest();
    void PlaySFX_UnlockChest();
    void PlaySFX_OpenChest();
    void PlaySFX_CompleteChest();
    void PlaySFX_CompleteIdle();

    void FrameStep() override;

private:
    bool HasChest() const { return Kind() != ChestType::NONE; }
    void Enter(ChestSlotState newState, const char* trigger);
    void SetUnlockingTimeAndGem();
    void ShowTimeAndGem();

    ChestSlotState state = ChestSlotState::Free;
    C_ChestSlot chestSlotData;
    float updateInterval = 0;
};
