/*
 * Retries refused settings on a timer and checks each frame whether the player still has to be
 * told, with one flag limiting the notice to once a run.
 */
#include "core/state/unsaved_settings.h"

#include "engine/core/log.h"
#include "engine/core/restart.h"
#include "engine/scene/sole_instance.h"
#include "msg/common.h"
#include "platform/services.h"
#include "ui/text/message_manager.h"
#include "ui/text/text.h"
#include "ui/text/toast.h"

namespace {

bool told = false;
const ResetOnRestart reset([] { told = false; });

}  // namespace

void UnsavedSettings::Setup() {
    // A second instance stops here, so only one retry timer runs.
    if (!BecomeSoleInstance(*this)) return;
    InvokeRepeating("SaveSettings", kRetrySeconds, kRetrySeconds, [] { platform::Device().settings.Retry(); });
}

// Where there are no toasts yet, the player is told in the first scene that has them.
void UnsavedSettings::FrameStep() {
    const platform::Settings& settings = platform::Device().settings;
    if (told || !settings.Unsaved() || !MessaageManager::instance) return;
    // Set only once a message manager exists; setting it earlier would lose the notice.
    told = true;
    Log::Warning("The settings are held until the device takes them: {}", settings.WhyUnsaved());
    MessaageManager::instance->Show(Text(msg::SettingsNotSaved)).time = kNoticeSeconds;
}
