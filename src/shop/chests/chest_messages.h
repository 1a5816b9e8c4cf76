#pragma once

#include <optional>

#include "core/protocol/message_family.h"

enum class OrderChestAct;
struct BattleChestResult;
struct C_ChestDetail;
struct C_ChestPreview;
struct C_ChestSlot;

// Buying the shop's chests, and unlocking and opening those won in battle.
class ChestMessages : public virtual MessageFamily {
public:
    // A shop chest is (its id, "shop", NONE, 0); one in a slot is (0, "battle", the action, the slot from 1).
    bool OrderChest(int ChestId, std::string_view type, OrderChestAct action, int slotNumber);

    // Older requests that the protocol still knows. No screen sends them.
    bool RequestChestPerview();
    bool RequestSpecialChestPerview();
    bool ChangeChestType();
    bool AssignBattleChest(std::string_view AdId);

    Callback<int /*status*/, const std::optional<C_ChestDetail>&> orderChestComplete;
    Callback<const BattleChestResult&> orderBattleChestComplete;
    Callback<const C_ChestPreview&> requestChestPreviewComplete;
    Callback<const C_ChestPreview&> requestSpecialChestPreviewComplete;
    Callback<int /*status*/> changeChestTypeComplete;
    Callback<const C_ChestDetail&> AssignBattleChestComplete;

protected:
    void RegisterChestEvents();
};

// Every answer that grants a chest passes its content through this one.
C_ChestDetail ConvertJsonToC_ChestDetail(const Json& json);
C_ChestPreview ConvertJsonToC_ChestPreview(const Json& json);
C_ChestSlot ConvertJsonToChestSlotItem(const Json& json);
