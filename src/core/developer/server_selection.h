#pragma once

#include <string>

#include "engine/scene/component.h"

class Button;
class Dropdown;
class Image;
class InputField;
class Label;

// The developer's scene before sign-in, opened by a marker file in the data folder. It picks the server, sets or wipes
// the stored player, and tries out a few of the device's services.
class testEnterIp final : public Component {
public:
    Ref<Button> btn;  // applies the server and signs in
    Ref<Dropdown> locationPickerIP;
    Ref<Dropdown> locationPickerPort;
    Ref<Button> ClearButton;
    Ref<Label> txtLogs;
    Ref<Label> txtEmail;
    Ref<InputField> txtPid;
    Ref<Button> btnPid;
    Ref<Button> btnLogin;  // the picture test
    Ref<Image> YourRawImage;
    Ref<Button> btnNotification;

    void Log(const std::string& line);

private:
    void Launch() override;
    void FrameStep() override;

    std::string Chosen() const;  // "HOST:PORT"
    void Apply();
    void StorePlayerId();
    Sequence FetchPicture();

    std::string email;
};
