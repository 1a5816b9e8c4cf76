#pragma once

#include "engine/core/date_time.h"
#include "ui/dialogs/dialog.h"

// What a version brought, in a line.
std::string VersionNotes(int versionCode);

// What a version brought. Its OK button unlocks after a few seconds, so that the news gets read.
class DialogUpdateFeatures final : public Dialog {
public:
    // Opens the notes of that version, if it has any, so that only their own buttons close them.
    static Dialog* Open(int versionCode);

    Ref<Button> btnOK;
    Ref<Label> txtTimer;

private:
    void Launch() override;
    void FrameStep() override;

    DateTime enabledTime;
};
