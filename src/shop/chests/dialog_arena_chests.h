#pragma once

#include <array>
#include <optional>

#include "core/state/table_records.h"
#include "ui/dialogs/dialog.h"

// The six kinds of battle chest as one arena fills them. A tap on one tells more.
class DialogArenaChestInfo final : public Dialog {
public:
    static constexpr int kKinds = 6;

    // Entry 0 is chest type 1.
    std::array<Ref<Button>, kKinds> btnChest;
    std::array<Ref<Object>, kKinds> trsChest;
    std::array<Ref<Label>, kKinds> txtBlt;

    void Initialize(int arenaId);

private:
    void ShowBox(int index);

    std::array<std::optional<C_ChestContent>, kKinds> shown_;  // what each kind's count was read from
};

// The small box with what one kind of chest holds.
class DialogBoxChestInfo final : public Dialog {
public:
    Ref<Label> txtResourceCount;
    Ref<Label> txtMetal;
    Ref<Label> txtTankCards;

    void Initialize(const C_ChestContent& chestContent);
};
