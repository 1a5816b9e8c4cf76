/*
 * Keeps one address in the device's settings, normalised both when written and when read, so a
 * stored value that was not yet in that form still compares equal.
 */
#include "core/sign_in/bound_address.h"

#include "core/state/player_pref_keys.h"
#include "engine/core/strings.h"
#include "platform/services.h"

namespace BoundAddress {

std::string Normalised(std::string_view address) {
    return Lower(Trim(address));
}

std::string Get() {
    return Normalised(platform::Device().settings.GetString(PlayerPrefKeys::GoogleLoggedIn));
}

void Set(std::string_view address) {
    platform::Device().settings.SetString(PlayerPrefKeys::GoogleLoggedIn, Normalised(address));
}

void Drop() {
    platform::Device().account.SignOut();
    Set("");
}

}  // namespace BoundAddress
