/*
 * Prepares the process and starts the first scene; scenes must be registered before one is loaded.
 */
#include "app/game.h"

#include "app/catalogue.h"
#include "core/scene_names.h"
#include "core/state/player_pref_keys.h"
#include "core/state/server_share.h"
#include "core/state/shared_info.h"
#include "engine/scene/scenes.h"
#include "platform/services.h"

void PrepareGame(const GameOptions& options) {
    RegisterCatalogue();
    SharedInfo::InsideIP = options.serverInside ? options.server : "";
    PlayOn(options.server);
    auto& settings = platform::Device().settings;
    // Stored first and read back below, so a chosen language and a remembered one take the same
    // path. An unreadable setting leaves the language as it was.
    if (options.language) settings.SetString(PlayerPrefKeys::Language, LanguageName(*options.language));
    if (const auto stored = ParseLanguage(settings.GetString(PlayerPrefKeys::Language))) SetLanguage(*stored);
}

void StartGame(const GameOptions& options) {
    PrepareGame(options);
    Scenes::Load(SceneName::Splash);
}
