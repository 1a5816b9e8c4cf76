#pragma once

#include <string>

#include "engine/scene/component.h"

// The main menu's two handlers for the ad network that goes by unit codes. No button is bound to them.
class SecondAdNetwork final : public Component {
public:
    std::string SecondAd_TOKEN;
    std::string SecondAd_UNIT_CODE;
    std::string SecondAd__token;  // of the last ad that was ready

    void LoadAd();
    void ShowAd() const;
};
