#pragma once

#include "shop/chests/chest_summary.h"
#include "ui/ads/video_ad_manager.h"
#include "ui/dialogs/dialog.h"

class ChestSlotItem;

// A tapped chest slot: what its chest holds, and the ways to start it, open it for gems or shorten it by a video.
// Every one of them ends in the opener's OK action.
class DialogOpenChestSlot final : public Dialog {
public:
    ChestSummary summary;
    Ref<Button> OkButton;
    Ref<Button> VideoButton;
    Ref<Button> StartButton;
    Ref<Label> txtArena;
    Ref<Label> txtPrice;
    Ref<Label> txtRemainingTime;
    Ref<Object> lblRemainingTime;
    Ref<Object> lblUnlockTime;
    Ref<Object> panelAnotherChest;
    Ref<Object> panelUnlockTime;

    bool videoPlayed = false;  // the OK action comes from a watched video, not from gems

    void Initial(ChestSlotItem& slot, bool start);

    void FrameStep() override;

private:
    void ArrangeButtons(bool withVideo);
    void SetPrice(int gems);
    void ShowCountdown();
    void VideoButton_Click();
    void VideoAdManager_Callback(VideoAdManager::VideoRequestResult result);

    Ref<ChestSlotItem> _slotItem;
    int gemReq = 0;
    bool countsDown_ = false;
};
