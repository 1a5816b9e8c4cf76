/*
 * Runs the dialog of a tapped slot in one of three forms: a chest to start, one that waits its
 * turn, or one that is counting down. `Initial` picks the form once from `start` and the slot's
 * state; after that only the countdown changes, frame by frame. The start button, a gem payment
 * and a watched video all end in `OkButton_Click`.
 */
#include "shop/chests/dialog_chest_slot.h"

#include "core/state/shared_info.h"
#include "core/util/time_text.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "msg/common.h"
#include "shop/chests/chest_rules.h"
#include "shop/chests/chest_slot_item.h"
#include "shop/chests/tutorial_chests.h"
#include "shop/orders/prices.h"
#include "ui/text/message_manager.h"
#include "ui/text/text.h"

namespace {

// The same in every language: the tutorial's finger points at the Start button.
struct BottomRow {
    Vec2 button;
    Vec2 panel;
};
constexpr BottomRow kPlainRow{{109, 74}, {-119, -175}};
// The button moves 115 and the panel 119 to the right to make room for the video button.
constexpr BottomRow kRowWithVideo{{224, 74}, {0, -175}};

// The tutorial's chest gives what it has been filled with, not what the kind holds in the arena.
ChestOdds OddsOfSlot(ChestType kind, int arena) {
    if (const TutorialChest* lesson = CurrentTutorialChest()) return OddsOf(lesson->reward);
    const C_ChestContent* content = SharedInfo::cache.ChestContent(kind, arena);
    // A kind that the table lacks for this arena gets default odds.
    return content ? OddsOf(*content) : ChestOdds{};
}

}  // namespace

void DialogOpenChestSlot::Initial(ChestSlotItem& slot, bool start) {
    _slotItem = slot;
    const int arena = SharedInfo::profileData.Arena;
    summary.Show(*this, slot.Kind(), OddsOfSlot(slot.Kind(), arena));
    txtArena->text = MessaageManager::GetArenaNumber(arena);

    const bool waitsItsTurn = slot.State() == ChestSlotState::Lock;
    panelAnotherChest->SetActive(waitsItsTurn);
    panelUnlockTime->SetActive(!waitsItsTurn);
    lblUnlockTime->SetActive(start);
    lblRemainingTime->SetActive(!start);
    StartButton->object().SetActive(start);
    OkButton->object().SetActive(!start);
    ArrangeButtons(slot.IsVideoAvailable());
    StartButton->onClick.Add(this, &Dialog::OkButton_Click);
    // `gemReq` is read at the tap, so the player confirms the price as it stands then.
    OkButton->onClick.Add(this, [this] { ConfirmGems(gemReq, {this, &Dialog::OkButton_Click}); });
    VideoButton->onClick.Add(this, &DialogOpenChestSlot::VideoButton_Click);

    // A waiting chest's time does not run, so its price is set once from the total. A chest to be
    // started shows its full wait instead.
    countsDown_ = !start && !waitsItsTurn;
    if (countsDown_) ShowCountdown();
    if (waitsItsTurn) SetPrice(slot.GetTotalGemRequire());
    if (start) txtRemainingTime->text = TovLibrary::TimeSpanToText(slot.UnlockWait());
}

void DialogOpenChestSlot::ArrangeButtons(bool withVideo) {
    const BottomRow& row = withVideo ? kRowWithVideo : kPlainRow;
    VideoButton->object().SetActive(withVideo);
    // Both buttons take the same spot, as only one of them is active.
    OkButton->object().At(row.button);
    StartButton->object().At(row.button);
    panelAnotherChest->At(row.panel);
    panelUnlockTime->At(row.panel);
}

void DialogOpenChestSlot::FrameStep() {
    if (countsDown_) ShowCountdown();
}

void DialogOpenChestSlot::ShowCountdown() {
    SetPrice(_slotItem->GetGemRequire());
    txtRemainingTime->text = TovLibrary::TimeSpanToText(_slotItem->GetRemainingTime());
}

// Keeps the number beside the label, so the price shown and the price confirmed are the same.
void DialogOpenChestSlot::SetPrice(int gems) {
    gemReq = gems;
    ShowPrice(*txtPrice, ResourceType::Gem, gems);
}

void DialogOpenChestSlot::VideoButton_Click() {
    // Bound before the video plays, so that no result can come without a listener.
    VideoAdManager::instance->callback.Bind(this, [this](auto result, auto&&...) { VideoAdManager_Callback(result); });
    VideoAdManager::instance->PlayVideo(VideoAdManager::VideoAdPlacement::Menu);
}

void DialogOpenChestSlot::VideoAdManager_Callback(VideoAdManager::VideoRequestResult result) {
    if (result == VideoAdManager::VideoRequestResult::Error) Toast(msg::VideoUnavailable);
    // Any other result leaves the dialog open for another choice.
    if (result != VideoAdManager::VideoRequestResult::Completed) return;
    // Must be set before confirming: the opener's OK action reads it to choose between a video
    // order and a gem order.
    videoPlayed = true;
    OkButton_Click();
}
