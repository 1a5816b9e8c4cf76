/*
 * Finds the notes of a version, opens its dialog and keeps the OK button locked while a countdown
 * runs. Launch starts a timer that unlocks the button and notes the same end time, from which
 * FrameStep writes the seconds left.
 */
#include "ui/notices/dialog_whats_new.h"

#include "core/util/time_text.h"
#include "engine/core/time.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "msg/dialogs.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/text/text.h"

namespace {
constexpr float kReadingSeconds = 5;
}

std::string VersionNotes(int versionCode) {
    constexpr int kMessageOffset = 1220;
    // The notes of version 2011 are message 3231. The sum is made as a double, so a huge code
    // cannot overflow an int while adding.
    const MessageId notes = ToInt(double{kMessageOffset} + versionCode);
    return HasText(notes) ? Text(notes) : "";
}

Dialog* DialogUpdateFeatures::Open(int versionCode) {
    const std::string name = fmt::format("DialogUpdateFeatures{}", versionCode);
    // A version with no registered dialog shows nothing, and the caller gets null.
    if (!DialogManager::HasTemplate(name)) return nullptr;
    DialogManager& dialogs = *DialogManager::instance;
    // The flag belongs to the manager, not to this dialog, so both ways out put it back; otherwise
    // it would stay set for later dialogs.
    const DialogAction release(&dialogs, [&dialogs] { dialogs.disableBackPanelClick = false; });
    dialogs.disableBackPanelClick = true;
    return dialogs.Show(name, {.OKAction = release, .CancelAction = release});
}

void DialogUpdateFeatures::Launch() {
    btnOK->interactable = false;
    enabledTime = Time::Wall() + FromSeconds(kReadingSeconds);
    Invoke("ActiveOkButton", kReadingSeconds, [this] { btnOK->interactable = true; });
}

void DialogUpdateFeatures::FrameStep() {
    if (!txtTimer) return;
    // Rounded up, because the last part of a second has no text.
    const auto left = std::chrono::ceil<std::chrono::seconds>(enabledTime - Time::Wall());
    txtTimer->text = left.count() > 0 ? TovLibrary::TimeSpanToTextAbbreviate(left) : ::Text(msg::GotIt);
}
