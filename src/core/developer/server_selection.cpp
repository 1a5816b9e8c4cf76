/*
 * Runs the developer's scene, which picks a server, edits the stored player and tries out device
 * services. Launch fills the fields and ties each button to its action, so the widgets must be set
 * before it runs. Apply and StorePlayerId both go by Chosen, the address picked in the two lists
 * at that moment, so an id can be stored for a server before that server is applied.
 */
#include "core/developer/server_selection.h"

#include "core/sign_in/restart.h"
#include "core/sign_in/sign_in.h"
#include "core/state/player_pref_keys.h"
#include "core/state/server_share.h"
#include "core/state/shared_info.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "net/http_client.h"
#include "platform/services.h"

namespace {

void SendTestNotification() {
    constexpr const char* kChannel = "channel_id";
    auto& notifications = platform::Device().notifications;
    // The notification below names this channel, so the channel is registered first.
    notifications.RegisterChannel(
        {kChannel, "Default Channel", platform::NotificationChannel::Importance::High, "Generic notifications"});
    notifications.Schedule({.title = "SomeTitle",
                            .text = "SomeText",
                            .fireTime = Time::Wall() + std::chrono::seconds(5),
                            .smallIcon = "icon_0",
                            .channelId = kChannel});
}

}  // namespace

void testEnterIp::Launch() {
    SignIn::ChangeIPSceneChecked = true;
    txtPid->SetText(platform::Device().settings.GetString(PlayerPrefKeys::PlayerId));
    txtLogs->text.clear();
    Log(platform::Device().account.IsAvailable() ? "Activated!" : "Activated Error: no games account is set");

    btn->onClick.Add(this, &testEnterIp::Apply);
    btnPid->onClick.Add(this, &testEnterIp::StorePlayerId);
    btnLogin->onClick.Add(this, [this] { Start(FetchPicture()); });
    btnNotification->onClick.Add(this, SendTestNotification);
    ClearButton->onClick.Add(this, [] { platform::Device().settings.DeleteAll(); });
}

void testEnterIp::FrameStep() {
    // Asks again each frame until the account gives an address, which may be after the scene has
    // started; from then on the text stays.
    if (!email.empty()) return;
    email = platform::Device().account.Email();
    txtEmail->text = email;
}

// Inside the class this name hides the global Log, which is why FetchPicture has to write ::Log.
void testEnterIp::Log(const std::string& line) {
    txtLogs->text += line + "\n";
}

std::string testEnterIp::Chosen() const {
    return locationPickerIP->Chosen() + ":" + locationPickerPort->Chosen();
}

void testEnterIp::Apply() {
    // Comes first, so that the new sign-in finds the chosen server.
    PlayOn(Chosen());
    RestartSignIn();
}

// The id is the chosen server's: it made it.
void testEnterIp::StorePlayerId() {
    // The typed id is tidied before it is stored: " ab12 " becomes "AB12".
    platform::Device()
        .settings.OfServer(ShareOf(Chosen()))
        .SetString(PlayerPrefKeys::PlayerId, Upper(Trim(txtPid->Text())));
}

Sequence testEnterIp::FetchPicture() {
    // The loop below gives control back after each unfinished poll, so the scene runs on during
    // the download.
    auto request = net::HttpRequest::Get(SharedInfo::settings.TestPictureAddress);
    while (!request.Poll()) co_await NextFrame();
    if (request.Succeeded()) {
        YourRawImage->sprite = Sprite(Texture::FromPng(request.Body()));
    } else {
        ::Log::Warning("{}", request.Error());
    }
}
