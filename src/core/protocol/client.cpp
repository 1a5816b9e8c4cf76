/*
 * Makes this object the live client and attaches the events of every message family to the current
 * socket, which must be set before Init. The object is kept across scenes, so the client outlives
 * them.
 */
#include "core/protocol/client.h"

#include "engine/scene/object.h"

void SignalRConnectionController::Init() {
    instance = this;
    RegisterAccountEvents();
    RegisterAmmoEvents();
    RegisterBattleEvents();
    RegisterChestEvents();
    RegisterClanEvents();
    RegisterHomeBaseEvents();
    RegisterLeaderboardEvents();
    RegisterOrderEvents();
    RegisterPassEvents();
    RegisterProfileEvents();
    RegisterQuestEvents();
    RegisterReferralEvents();
    RegisterShopEvents();
    RegisterSkinEvents();
    RegisterTableEvents();
    RegisterTankEvents();
}

void SignalRConnectionController::Launch() {
    object().KeepAcrossScenes();
}
