/*
 * Copies the stored switches into SharedInfo::settings, writing down the default for a switch the
 * device does not hold yet.
 */
#include "core/state/stored_switches.h"

#include "core/state/player_pref_keys.h"
#include "core/state/shared_info.h"
#include "platform/services.h"
#include "ui/sound/audio_settings.h"

namespace {

// A switch that was never touched is on.
bool LoadSwitch(const char* key) {
    platform::Settings& stored = platform::Device().settings;
    // Storing the 1 makes the default explicit for later reads. Any stored value other than 1
    // counts as off.
    if (!stored.HasKey(key)) stored.SetInt(key, 1);
    return stored.GetInt(key) == 1;
}

}  // namespace

void LoadDataFromPlayerPrefs() {
    GameSettings& settings = SharedInfo::settings;
    settings.PlayMusic = LoadSwitch(PlayerPrefKeys::PlayMusic);
    settings.PlaySFX = LoadSwitch(PlayerPrefKeys::PlaySFX);
    settings.PlayDialogs = LoadSwitch(PlayerPrefKeys::PlayDialog);
    settings.ActiveNotifications = LoadSwitch(PlayerPrefKeys::ActiveNotifications);
    settings.ActiveVibration = LoadSwitch(PlayerPrefKeys::ActiveVibration);
    // Comes last, once the sound switches hold their stored values.
    ApplySoundSwitches();
}
