/*
 * Loading sets the token, live mode and callbacks before it requests the unit, and keeps the token
 * that the ready callback delivers; showing needs only the unit code.
 */
#include "ui/ads/second_ad_network.h"

#include "engine/core/callback.h"
#include "engine/core/log.h"
#include "platform/services.h"

void SecondAdNetwork::LoadAd() {
    platform::UnitAds& ads = platform::Device().unitAds;
    ads.Initialize(SecondAd_TOKEN);
    ads.adResult = [](const std::string& result) { Log::Info("Ad Result : {}", result); };
    ads.testMode = false;
    ads.loadReady = Callback<const std::string&>(this, [this](const std::string& token) { SecondAd__token = token; });
    ads.loadError = nullptr;
    ads.LoadAd(SecondAd_UNIT_CODE);
}

void SecondAdNetwork::ShowAd() const {
    platform::Device().unitAds.ShowAd(SecondAd_UNIT_CODE);
}
