#include "shop/chests/dialog_arena_chests.h"

#include "core/state/shared_info.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "msg/chests.h"
#include "shop/chests/chest_rules.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/text/text.h"

namespace {

constexpr MessageId kBoxTexts[] = {msg::AmmoChestBoxText,  msg::WarChestBoxText,   msg::ManoeuvreChestBoxText,
                                   msg::LargeChestBoxText, msg::LargeChestBoxText, msg::LargeChestBoxText};

const C_ChestContent* ContentOf(int index, int arenaId) {
    return SharedInfo::cache.ChestContent(static_cast<ChestType>(index + 1), arenaId);
}

std::string Times(int count) {
    return "X" + std::to_string(std::max(count, 0));
}

}  // namespace

void DialogArenaChestInfo::Initialize(int arenaId) {
    for (int i = 0; i < kKinds; ++i) {
        btnChest[i]->onClick.Add(this, [this, i, arenaId] { ShowBox(i, arenaId); });
        if (const C_ChestContent* content = ContentOf(i, arenaId)) txtBlt[i]->text = Times(content->resCount);
    }
}

void DialogArenaChestInfo::ShowBox(int index, int arenaId) {
    auto& box = ShowDialog<DialogBoxChestInfo>(
        "DialogBoxChestInfo", {.Text = ::Text(kBoxTexts[index]), .defaultPosition = trsChest[index]->Position()});
    if (const C_ChestContent* content = ContentOf(index, arenaId)) box.Initialize(*content);
}

void DialogBoxChestInfo::Initialize(const C_ChestContent& chestContent) {
    txtMetal->text = OddsOf(chestContent).metal;
    txtResourceCount->text = Times(chestContent.resCount);
    txtTankCards->text = Times(chestContent.AbsolutelyTankCard);
}
