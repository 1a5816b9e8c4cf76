/*
 * Trades a watched video for a pack. A completed video starts an order that repeats until an
 * answer with this pack's id arrives; that answer is kept in `gift`, which from then on also marks
 * the order as done.
 */
#include "shop/orders/dialog_video_pack.h"

#include "core/protocol/client.h"
#include "engine/ui/button.h"
#include "msg/common.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/text/text.h"

void DialogVideoAmmo::Initial(int packId) {
    videoId = packId;
    btnOk->onClick.Add(this, &DialogVideoAmmo::PlayVideo);
    btnInfo->onClick.Add(this, &DialogVideoAmmo::ShowInfo);
    client().orderVideoPackComplete.Bind(this, &DialogVideoAmmo::OrderVideoPackComplete);
}

void DialogVideoAmmo::PlayVideo() {
    VideoAdManager& videos = *VideoAdManager::instance;
    // Bound before the video starts, so that its result finds a receiver.
    videos.callback.Bind(this,
                         [this](auto result, auto, const auto&, const auto&) { VideoAdManager_Callback(result); });
    videos.PlayVideo(VideoAdManager::VideoAdPlacement::Shop);
}

void DialogVideoAmmo::VideoAdManager_Callback(VideoAdManager::VideoRequestResult result) {
    using enum VideoAdManager::VideoRequestResult;
    if (result == Error) Toast(msg::VideoUnavailable);
    // Only a completed video earns an order, and none starts while offline or after a gift has
    // come.
    if (result != Completed || gift || !client().IsConnected()) return;
    PreventExit = true;
    btnOk->interactable = false;
    InvokeRepeating("OrderShopStuff", 0, 1, &DialogVideoAmmo::OrderShopStuff);
}

void DialogVideoAmmo::OrderShopStuff() {
    client().OrderVideoPack(videoId);
}

void DialogVideoAmmo::OrderVideoPackComplete(const VideoPackResult& answer) {
    if (gift || answer.packId != videoId) return;
    // Must be stored before OkButton_Click, whose action reads it.
    gift = answer;
    PreventExit = false;
    CancelInvoke("OrderShopStuff");
    OkButton_Click();
}

void DialogVideoAmmo::ShowInfo() {
    constexpr Vec2 kBoxOffset{-23, 0};
    ShowDialog("DialogBoxShopVideoPack",
               {.defaultPosition = btnInfoPosition->Position() + kBoxOffset, .hideDarkPanel = true});
}
