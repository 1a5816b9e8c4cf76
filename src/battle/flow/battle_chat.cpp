#include "battle/flow/battle_controller.h"
#include "battle/flow/hud/chat_widgets.h"
#include "battle/flow/hud/players/player_panel.h"
#include "core/protocol/client.h"
#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "tutorial/tutorial_manager.h"
#include "ui/sound/voice_manager.h"

namespace {

// Says the phrase in one of four voices: the own player's or the opponent's, a man's or a woman's. Tells whether the
// speaker takes part in this battle.
bool Speak(const std::string& playerId, int msgId) {
    const C_PlayerState* speaker = FindIf(SharedInfo::battleData.players, [&](const C_PlayerState& participant) {
        return Lower(Trim(participant.Id)) == Lower(Trim(playerId));
    });
    if (!speaker) return false;
    const bool isOwn = playerId == SharedInfo::playerInfo.PlayerID;
    const int voice = (isOwn ? 1 : 2) + (SharedInfo::cache.AvatarIsFemale(speaker->Avatar) ? 2 : 0);
    OverlapVoice(fmt::format("V{}D{}", voice, msgId + 1));
    return true;
}

}  // namespace

void InputManager::Chat_Click(int msgId) {
    Say(SharedInfo::playerInfo.PlayerID, msgId);
    if (TutorialManager::IsOver()) client().SendBattleMSG(msgId);
}

void InputManager::getSendBattleMSG(const std::string& plyId, int msgId) {
    const bool isPhrase = msgId >= 0 && msgId < kChatPhraseCount;  // the server passes on whatever the opponent sends
    if (isPhrase && plyId != SharedInfo::playerInfo.PlayerID) Say(plyId, msgId);
}

void InputManager::Say(const std::string& playerId, int msgId) {
    HealthBarController* panel = PanelOf(playerId);
    if (Speak(playerId, msgId) && panel) panel->ShowMessage(msgId);
}
