/*
 * Builds the object trees of the menu box, the settings dialog and the language box. Each builder
 * draws the frame, adds the dialog's component, then creates the controls and stores them in its
 * references. No clicks are handled here: the component attaches them in its own `Setup` or
 * `Launch`, which needs those references filled. The control names passed along are the same as
 * the members they fill.
 */
#include "ui/settings/settings_layout.h"

#include "msg/dialogs.h"
#include "ui/dialogs/dialog_layout.h"
#include "ui/settings/dialog_language.h"
#include "ui/settings/dialog_settings.h"
#include "ui/settings/dialog_sub_menu.h"
#include "ui/widgets/toggle_button.h"

namespace {

// Two links of 198 with a gap of 14 fill it exactly.
constexpr float kColumnWidth = 410;
constexpr kit::Place kLinkPlace{0, 0, 198, 68};  // three rows of them end where the switches beside them end

// A row with a picture and a name; its control goes at the far end.
Object& AddRow(Object& column, const Sprite& icon, MessageId name, float nameWidth) {
    Object& row = kit::Panel(column, "kit/row", {0, 0, kColumnWidth, 76}).object();
    kit::Picture(row, icon, kit::Mirrored({-40, 2, 48, 48, Anchor::Right}));
    // A place's x is its centre, so half the width is subtracted to keep the edge beside the
    // picture fixed at -74. A width of 216 puts the centre at -182, and 156 puts it at -152.
    kit::Note(row, kit::Mirrored({-74 - nameWidth / 2, 2, nameWidth, 44, Anchor::Right}), name, 23, kit::Align::Start);
    return row;
}

ToggleButton& AddSwitch(Object& column, const char* control, const Sprite& icon, MessageId name) {
    return kit::Switch(AddRow(column, icon, name, 216), control, kit::Mirrored({62, 2, 0, 0, Anchor::Left}));
}

// The name gets 156 here, not the 216 of a switch row, because the button is wider. Centred at 92
// and 164 wide, it reaches 174 from the far edge, while the name stops at 410 - 74 - 156 = 180.
Button& AddChoice(Object& column, const char* control, const Sprite& icon, MessageId name, const kit::Wording& value) {
    return kit::Button(AddRow(column, icon, name, 156), control, Tone::Primary, value,
                       kit::Mirrored({92, 1, 164, 56, Anchor::Left}));
}

void AddLinks(DialogSettings& dialog, Object& column) {
    // Three rows of 68 with two gaps of 14 make the height of 232. A seventh link would need a
    // fourth row and more room.
    Object& links = kit::Grid(column, {0, 0, kColumnWidth, 232}, 2, {kLinkPlace.width, kLinkPlace.height}, 14);
    const auto link = [&](const char* name, Tone tone, const Sprite& icon, MessageId caption) -> Button& {
        return kit::SignedButton(links, name, tone, icon, caption, kLinkPlace);
    };
    // The order of the calls is the order in the grid, so with two columns each pair of equal tone
    // shares a row.
    dialog.btnInstagram = link("btnInstagram", Tone::Special, "icons/camera", msg::PhotoPage);
    dialog.btnTelegram = link("btnTelegram", Tone::Special, "icons/bell", msg::NewsChannel);
    dialog.btnWebSite = link("btnWebSite", Tone::Primary, "icons/globe", msg::WebSite);
    dialog.btnSupport = link("btnSupport", Tone::Primary, "icons/chat", msg::Support);
    dialog.btnRank = link("btnRank", Tone::Confirm, "icons/star", msg::RateTheGame);
    dialog.btnAbout = link("btnAbout", Tone::Confirm, "icons/info", msg::AboutTheGame);
}

}  // namespace

void BuildDialogSubMenu(Object& root) {
    constexpr kit::Place kEntry{0, 0, 260, 70};
    kit::HangingBox(root, {300, 268}, 44);
    Object& entries = kit::Column(root, {0, 0, 300, 268}, 8);
    auto& box = root.Add<DialogBoxSubMenu>();
    box.btnSettings = kit::SignedButton(entries, "btnSettings", Tone::Primary, "icons/settings", msg::Settings, kEntry);
    box.btnMessages = kit::SignedButton(entries, "btnMessages", Tone::Primary, "icons/mail", msg::Inbox, kEntry);
    box.btnAbout = kit::SignedButton(entries, "btnAbout", Tone::Primary, "icons/chat", msg::ContactUs, kEntry);
}

void BuildDialogSettings(Object& root) {
    const auto window = kit::Window(root, {920, 556}, {.title = msg::Settings, .footer = false});
    auto& dialog = AddDialog<DialogSettings>(root, window);

    // Five rows of 76 and four gaps of 10 fill the 420 exactly. The two columns, centred at 217
    // and -217, leave 24 between them.
    Object& switches = kit::Column(window.body, kit::Mirrored({217, 0, kColumnWidth, 420}), 10);
    dialog.tglMusic = AddSwitch(switches, "tglMusic", "icons/music", msg::MusicSwitch);
    dialog.tglSFX = AddSwitch(switches, "tglSFX", "icons/sound", msg::SoundSwitch);
    dialog.tglDialogs = AddSwitch(switches, "tglDialogs", "icons/voice", msg::VoiceSwitch);
    dialog.tglNotifications = AddSwitch(switches, "tglNotifications", "icons/bell", msg::NotificationSwitch);
    dialog.tglVibration = AddSwitch(switches, "tglVibration", "icons/vibration", msg::VibrationSwitch);

    Object& rest = kit::Column(window.body, kit::Mirrored({-217, 0, kColumnWidth, 420}), 10);
    dialog.btnLanguage = AddChoice(rest, "btnLanguage", "icons/globe", msg::LanguageSetting, msg::OwnLanguageName);
    // The caption starts empty because `GooglePlayChangeState` writes it during setup.
    dialog.btnGooglePlay = AddChoice(rest, "btnGooglePlay", "icons/person", msg::AccountSetting, {});
    // Brings this column to the same 420: two rows of 76, this 6, the links' 232 and three gaps of
    // 10.
    kit::Box(rest, "gap", {0, 0, 0, 6});
    AddLinks(dialog, rest);
}

void BuildDialogLanguage(Object& root) {
    kit::HangingBox(root, {380, 176}, 28);
    auto& box = root.Add<DialogBoxchangeLanguage>();
    // Starts blank; the settings dialog passes the text when it opens this box.
    box.Text = kit::Note(root, {0, 44, 340, 44}, {}, 23);
    Object& choices = kit::Row(root, {0, -28, 380, 70});
    // Both start neutral, and `Launch` then highlights the current language.
    box.btnFA = kit::Button(choices, "btnFA", Tone::Neutral, msg::PersianLanguage, {0, 0, 160, 68});
    box.btnEN = kit::Button(choices, "btnEN", Tone::Neutral, msg::EnglishLanguage, {0, 0, 160, 68});
}
