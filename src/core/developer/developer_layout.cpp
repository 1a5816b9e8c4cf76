/*
 * Lays out the developer's server selection scene and the error log that lies over it.
 * BuildChangeIPScene adds a testEnterIp and passes it through the section builders, each of which
 * stores the widgets it makes in that controller. The controller's Launch uses widgets from all
 * three sections, so none of these builders can be left out. SharedInfo::IP decides what the two
 * server lists offer first.
 */
#include "core/developer/developer_layout.h"

#include <algorithm>

#include "core/developer/error_log.h"
#include "core/developer/server_selection.h"
#include "core/scene_names.h"
#include "core/state/shared_info.h"
#include "engine/scene/scenes.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "msg/common.h"
#include "msg/sign_in.h"
#include "ui/kit/kit.h"
#include "ui/sound/sound_layout.h"

namespace {

// The value in use comes first, so that applying without a choice changes nothing.
std::vector<std::string> Choices(const std::string& current, std::vector<std::string> usual) {
    // With nothing in use, the first of the usual values takes the lead.
    if (current.empty()) return usual;
    // Takes out the current value where it is already listed, or it would appear twice: with 3001
    // in use, the list 3000, 3001, 8080 becomes 3001, 3000, 8080.
    std::erase(usual, current);
    usual.insert(usual.begin(), current);
    return usual;
}

Object& AddSection(Object& screen, MessageId title, kit::Place place) {
    Object& section = kit::Panel(screen, "kit/paper", place).object();
    kit::Ribbon(section, Tone::Primary, {0, -4, 340, 60, Anchor::Top}, title);
    return section;
}

void AddPlayerSection(Object& screen, testEnterIp& scene) {
    Object& section = AddSection(screen, msg::StoredPlayer, {-325, -160, 610, 250});
    scene.txtPid = kit::Field(section, "txtPid", {0, 35, 550, 60}, msg::PlayerIdHint);
    scene.btnPid = kit::Button(section, "btnPid", Tone::Primary, msg::Save, {-142, -56, 266, 68});
    scene.ClearButton = kit::Button(section, "ClearButton", Tone::Danger, msg::ClearAllData, {142, -56, 266, 68});
}

void AddServerSection(Object& screen, testEnterIp& scene) {
    const std::string& address = SharedInfo::IP;
    // The last colon parts host and port: HOST:3001 gives HOST and 3001. Without a colon rfind
    // returns npos, so substr(0, colon) below yields the whole address, and the port list keeps
    // its usual order.
    const auto colon = address.rfind(':');
    const std::string port = colon == std::string::npos ? "" : address.substr(colon + 1);

    Object& section = AddSection(screen, msg::GameServer, {-325, 140, 610, 250});
    scene.btn = kit::Button(section, "btnApply", Tone::Confirm, msg::ApplyServer, {0, -56, 320, 68});
    // testEnterIp::Chosen joins the choices of both lists with a colon again, so the port must not
    // be part of these entries.
    scene.locationPickerIP = kit::Dropdown(section, "locationPickerIP", {-105, 35, 340, 60},
                                           Choices(address.substr(0, colon), {"127.0.0.1", "192.168.1.2", "10.0.0.2"}));
    scene.locationPickerPort =
        kit::Dropdown(section, "locationPickerPort", {178, 35, 194, 60}, Choices(port, {"3000", "3001", "8080"}));
}

void AddServicesSection(Object& screen, testEnterIp& scene) {
    Object& section = AddSection(screen, msg::DeviceServices, {325, -10, 610, 550});
    scene.btnLogin = kit::Button(section, "btnLogin", Tone::Gold, msg::TestPicture, {-142, 180, 266, 68});
    scene.btnNotification =
        kit::Button(section, "btnNotification", Tone::Gold, msg::TestNotification, {142, 180, 266, 68});
    // Starts without a picture; FetchPicture puts the downloaded one in.
    scene.YourRawImage =
        kit::Picture(kit::Panel(section, "kit/inset", {0, 36, 550, 190}).object(), {}, {0, 0, 520, 170});
    scene.txtEmail = kit::Note(section, {0, -86, 550, 36});
    scene.txtLogs =
        kit::Paragraph(kit::Panel(section, "kit/well", {0, -180, 550, 140}).object(), {0, 0, 500, 110}, {}, 18);
    scene.txtLogs->color = palette::Lime;
    scene.txtLogs->align = TextAlign::Left;
    scene.txtLogs->verticalAlign = VerticalAlign::Top;
}

void AddToolButtons(Object& screen) {
    const auto door = [&](const char* name, MessageId caption, const char* scene, float x) {
        // The click handler copies the scene pointer, since the outer lambda's parameter is gone
        // by the time of a click. Buttons 300 wide at a step of 320 leave 20 between them.
        kit::Button(screen, name, Tone::Special, caption, {x, -332, 300, 64}).onClick.Add(&screen, [scene] {
            Scenes::Load(scene);
        });
    };
    door("btnWeaponBench", msg::WeaponBench, SceneName::WeaponBench, -480);
    door("btnAvatarViewer", msg::AvatarViewer, SceneName::AvatarViewer, -160);
    door("btnExperiments", msg::Experiments, SceneName::Experiments, 160);
    door("btnDialogTest", msg::DialogTest, SceneName::DialogTest, 480);
}

}  // namespace

void BuildChangeIPScene(Object& scene) {
    AddMusic(scene, "musicSignIn");
    Object& screen = kit::Screen(scene, "ServerSelection");
    auto& controller = screen.Add<testEnterIp>();
    kit::Backdrop(screen);
    kit::Title(screen, {0, 338, 900, 60}, msg::DeveloperTitle, 38);
    AddToolButtons(screen);
    AddServicesSection(screen, controller);
    AddPlayerSection(screen, controller);
    AddServerSection(screen, controller);  // last: its lists open over the others
    AddErrorLog(scene);
}

MyLog& AddErrorLog(Object& scene) {
    Object& screen = kit::Screen(scene, "ErrorLog", layer::Toast);
    Label& label = kit::Paragraph(screen, {0, 0, kCanvasSize.x, kCanvasSize.y}, {}, 16);
    label.color = palette::Red;
    label.align = TextAlign::Left;
    label.verticalAlign = VerticalAlign::Top;
    auto& log = screen.Add<MyLog>();
    // MyLog writes to this label on each error, so it has to be set before the first one is
    // logged.
    log.label = label;
    return log;
}
