#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

// Binds the device's games account to the player while the main menu shows, or offers to switch to the player who
// already owns its address. One long-lived object.
class GooglePlayManager final : public Component {
public:
    static inline Ref<GooglePlayManager> instance;

    Callback<bool> ChangeState;  // whether the player is now bound

    void SignIn();
    void SignOut();
    const std::string& gmailAccount() const { return address_; }

private:
    void Setup() override;
    void FrameStep() override;

    void Bind();
    void AskWhoOwnsAddress();
    void setGmailComplete(const std::string& boundAddress);
    void CheckGmailComplete(const std::string& playerId, const std::string& displayName);
    void SwitchTo(const std::string& playerId);
    void ReportBound();
    void ReportUnbound();

    std::string address_;
};
