#pragma once

#include "shop/chests/chest_records.h"
#include "shop/chests/chest_summary.h"
#include "ui/dialogs/dialog.h"

// What a shop chest may hold. The opener sets `ChestData`.
class DialogChestPreview final : public Dialog {
public:
    ChestSummary summary;
    C_ChestPreview ChestData;

    void Launch() override;
};
