#pragma once

#include <optional>

#include "shop/orders/order_records.h"
#include "ui/ads/video_ad_manager.h"
#include "ui/dialogs/dialog.h"

// Plays a rewarded video and then orders the pack that it earns. The opener's OK action reads `gift`.
class DialogVideoAmmo final : public Dialog {
public:
    Ref<Button> btnOk;
    Ref<Button> btnInfo;
    Ref<Object> btnInfoPosition;

    std::optional<VideoPackResult> gift;

    void Initial(int packId);

private:
    void PlayVideo();
    void VideoAdManager_Callback(VideoAdManager::VideoRequestResult result);
    void OrderShopStuff();
    void OrderVideoPackComplete(const VideoPackResult& answer);
    void ShowInfo();

    int videoId = 0;
};
