/*
 * Shows how many cards each kind of battle chest gives in one arena, and opens a small box with
 * more on a tap. `Initialize` keeps the content behind each count in `shown_`, and `ShowBox`
 * passes that same content on, so box and count agree.
 */
#include "shop/chests/dialog_arena_chests.h"

#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "msg/chests.h"
#include "shop/chests/chest_rules.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/text/text.h"

namespace {

// Indexed by chest type minus 1, so it needs `kKinds` entries. The last three kinds share a text.
constexpr MessageId kBoxTexts[] = {msg::AmmoChestBoxText,  msg::WarChestBoxText,   msg::ManoeuvreChestBoxText,
                                   msg::LargeChestBoxText, msg::LargeChestBoxText, msg::LargeChestBoxText};

// A negative count shows as "X0".
std::string Times(int count) {
    return "X" + std::to_string(std::max(count, 0));
}

}  // namespace

void DialogArenaChestInfo::Initialize(int arenaId) {
    for (int i = 0; i < kKinds; ++i) btnChest[i]->onClick.Add(this, [this, i] { ShowBox(i); });
    // Row by row: where the table lists a kind twice, its later row is the one shown.
    for (const C_ArenaChest& chest : SharedInfo::cache.allChests) {
        const int index = static_cast<int>(chest.chestType) - 1;
        if (index < 0 || index >= kKinds) continue;  // the pass's chests
        const C_ChestContent* content = FindBy(chest.contents, &C_ChestContent::arena, arenaId);
        // A kind without content for this arena keeps its label as it was built.
        if (!content) continue;
        shown_[index] = *content;
        txtBlt[index]->text = Times(content->resCount);
    }
}

void DialogArenaChestInfo::ShowBox(int index) {
    auto& box = ShowDialog<DialogBoxChestInfo>(
        "DialogBoxChestInfo", {.Text = ::Text(kBoxTexts[index]), .defaultPosition = trsChest[index]->Position()});
    // Without content the box still opens, with its text alone.
    if (shown_[index]) box.Initialize(*shown_[index]);
}

void DialogBoxChestInfo::Initialize(const C_ChestContent& chestContent) {
    txtMetal->text = OddsOf(chestContent).metal;
    txtResourceCount->text = Times(chestContent.resCount);
    txtTankCards->text = Times(chestContent.AbsolutelyTankCard);
}
