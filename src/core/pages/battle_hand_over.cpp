/*
 * Takes the player from the menu into a battle. The battle scene is loaded in a held state and
 * activated by a flag, so loading can begin before the match is known. joinBattleComplete writes
 * the match into SharedInfo::battleData and activates the scene last, so the data is in place when
 * the scene comes up.
 */
#include "core/pages/bot_ammo.h"
#include "core/pages/scene_switcher.h"
#include "core/scene_names.h"
#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "platform/services.h"

namespace {

bool IsLocal(const C_PlayerState& player) {
    // Ignores case and outer spaces, so " ab12" and "AB12" count as the same player.
    return Lower(Trim(player.Id)) == Lower(Trim(SharedInfo::playerInfo.PlayerID));
}

int LocalTrophies(const std::vector<C_PlayerState>& players) {
    // An exact match wins over the tolerant one; with neither, the menu's own trophy count is
    // used.
    const C_PlayerState* local = FindBy(players, &C_PlayerState::Id, SharedInfo::playerInfo.PlayerID);
    if (!local) local = FindIf(players, IsLocal);
    return local ? local->Trophy : SharedInfo::menuData.Trophy;
}

}  // namespace

void SceneSwitcher::LoadBattleScene() {
    Log::Info("Load nbattle scene Called");
    // A load already under way is kept, so repeated calls don't start a second one.
    if (!asyncOpBattleScene) asyncOpBattleScene = Scenes::LoadHeld(SceneName::Battle);
}

void SceneSwitcher::ShowBattleScene() {
    if (!asyncOpBattleScene) LoadBattleScene();
    asyncOpBattleScene->allowSceneActivation = true;
}

void SceneSwitcher::CancelShowBattleScene() {
    // Only takes back the permission; the load itself stays, and ShowBattleScene can grant it
    // again.
    if (asyncOpBattleScene) asyncOpBattleScene->allowSceneActivation = false;
}

void SceneSwitcher::joinBattleComplete(const std::string& gameId, const std::vector<C_PlayerState>& players,
                                       int backgroundId, int mapId,
                                       const std::optional<std::vector<C_PlayerAmmo>>& aiAmmo,
                                       const std::vector<BattleObjectGift>& battleObjectGifts) {
    _friendlyBattleMessageId.clear();
    BattleDatas& battle = SharedInfo::battleData;
    battle.battleObjectGifts = battleObjectGifts;
    battle.gameId = gameId;
    if (aiAmmo) {
        const int trophies = LocalTrophies(players);
        // A list that is already filled is kept, while the levels are drawn on each call that
        // brings aiAmmo.
        if (battle.AIAmmoList.empty()) battle.AIAmmoList = ChooseBotAmmo(*aiAmmo, trophies);
        DrawBotAmmoLevels(battle.AIAmmoList, trophies, SharedInfo::cache);
    }
    ReportBattleStart(players, backgroundId);

    Log::Info("------Game started -------");
    for (const C_PlayerState& player : players) {
        Log::Info("PlayerId: '{}'", player.DisplayId);  // the real id is a credential
        if (IsLocal(player)) battle.team = player.Team;
    }
    battle.players = players;
    battle.playersCount = Count(players);
    battle.BackgroundId = backgroundId;
    battle.MapId = mapId;

    Log::Info("Show battle scene command in 'A' method");
    ShowBattleScene();
}

void SceneSwitcher::ReportBattleStart(const std::vector<C_PlayerState>& players, int backgroundId) {
    // exchange sets the flag and returns its old value, so later battles go unreported for as long
    // as the flag stays set.
    if (std::exchange(isAnalyticsSended, true)) return;
    // A single bot among the players is enough for "AI"; with background 3 the events are then
    // StartBattle:AI and StartBattle:Arena3:AI.
    const char* opponent = FindBy(players, &C_PlayerState::IsAI, true) ? "AI" : "RealPlayer";
    platform::Analytics& analytics = platform::Device().analytics;
    analytics.DesignEvent(fmt::format("StartBattle:{}", opponent));
    analytics.DesignEvent(fmt::format("StartBattle:Arena{}:{}", backgroundId, opponent));
}
