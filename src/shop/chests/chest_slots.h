#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"
#include "shop/chests/chest_records.h"

class ChestSlotItem;
class ShopChestDisplayer;
struct TutorialChest;

// The main menu's four chest slots. One chest unlocks at a time, and one order is with the server at a time: it is
// sent every second until it is answered. The tutorial's three chests never reach the server.
class ChestSlot final : public Component {
public:
    static constexpr int kCount = 4;
    static inline Ref<ChestSlot> instance;

    std::array<Ref<ChestSlotItem>, kCount> slots;

    // Only the first call binds the slots; from then on they change by taps and answers. An empty slot's type is NONE.
    void Initial(const std::array<C_ChestSlot, kCount>& slotsData, ShopChestDisplayer& chestDisplayer);
    bool IsFull() const;
    void Slot_Click(int slotIndex);

    void Setup() override;
    void FrameStep() override;

private:
    struct SlotOperation {
        OrderChestAct action;
        int slotIndex;
    };

    void BindSlot(int slotIndex, const C_ChestSlot& data, bool anyStarted);
    bool AnotherHoldsTheTurn(int slotIndex) const;
    void AskToStart(int slotIndex);
    void AskToHurry(int slotIndex);
    void OrderBattleChestComplete(const BattleChestResult& answer);
    void ApplyToSlot(int slotIndex, const BattleChestResult& answer);
    void UnlockSlot(int slotIndex);
    void OpenSlot(int slotIndex);
    void TutorialClick(const TutorialChest& chest);

    Ref<ShopChestDisplayer> _chestDisplayer;
    std::optional<SlotOperation> nowOperation;
    float requestDelay = 0;
    bool initialized = false;
};
