#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

class AdSubSystem;

// The one way to a rewarded video, for ammo in the shop or to open a chest early. A screen binds `callback`, then
// calls `PlayVideo`. One long-lived object.
class VideoAdManager final : public Component {
public:
    enum class VideoAdPlacement { Shop, Menu };
    enum class VideoRequestResult { Loading, Loaded, Canceled, Completed, Error };
    enum class VideoAdStatus { IsLoading, Loaded, NoAvailable };

    // The result, the placement, the network's name and the ad's id.
    using ResultCallback = Callback<VideoRequestResult, VideoAdPlacement, const std::string&, const std::string&>;

    static inline Ref<VideoAdManager> instance;

    std::vector<std::unique_ptr<AdSubSystem>> subSystems;
    ResultCallback callback;

    VideoAdManager();
    ~VideoAdManager() override;

    void Setup() override;
    void FrameStep() override;

    bool Initialed() const { return _initialed; }
    void Initial();
    // The result comes in a later frame. Before `Initial` nothing plays.
    void PlayVideo(VideoAdPlacement place);

private:
    void subSystemCallback(VideoRequestResult result, VideoAdPlacement place, const std::string& systemName,
                           const std::string& adId);

    bool _initialed = false;
};
