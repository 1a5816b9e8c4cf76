/*
 * Switches the main menu's pages and runs the requests and pushes that outlive a single page.
 * Every page change goes through ShowPage, which records the way back, moves the dialogs along and
 * hides the other pages; the public Show methods then wake the page's own controller where it
 * needs it. Requests for the ammo list and for joining a clan are repeated under a name, and the
 * matching answer handler cancels them by that same name.
 */
#include "core/pages/scene_switcher.h"

#include "core/protocol/client.h"
#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "garage/deck/deck_screen.h"
#include "msg/common.h"
#include "progression/pass/pass_screen.h"
#include "social/clan/page/clan_screen.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/door/door_overlay.h"
#include "ui/sound/sfx_manager.h"
#include "ui/sound/voice_manager.h"
#include "ui/text/text.h"

namespace {

constexpr float kDoorSlamDelay = 0.7f;

// The status arrives as a plain int and is compared with these values, so their order is part of
// the protocol: 0 is joined and 3 is already a member.
enum JoinStatus { kJoined, kRequested, kRefused, kAlreadyMember };

}  // namespace

void SceneSwitcher::Setup() {
    instance = this;
    // Holds the present moment until the first ammo answer brings the real reset time.
    battleMetalRewardResetTime = Time::Wall();
    client().joinClanComplete.Bind(this, &SceneSwitcher::JoinClanComplete);
    client().requestPlayerAmmoComplete.Bind(this, &SceneSwitcher::requestPlayerAmmoComplete);
    client().joinBattleComplete.Bind(this, &SceneSwitcher::joinBattleComplete);
    client().getClanMessageComplete.Bind(this, &SceneSwitcher::GetClanMessageComplete);
    // The start page is a one-time wish: it is cleared once followed, so the next Setup does not
    // open the pass again.
    if (SharedInfo::MainMenuStartPage == "BattlePass") {
        ShowBattlePass();
        SharedInfo::MainMenuStartPage.clear();
    }
    LoadPlayerAmmoes();
}

void SceneSwitcher::ShowPage(const char* name, Object& page) {
    // A page that became its own way back could never be left.
    if (thisScene != name) lastScene = std::exchange(thisScene, name);

    page.SetActive(true);
    // The dialog stack is moved before the other pages are switched off, since it would vanish
    // with the page that it hung under. Stretch and scale are set anew after the change of parent.
    if (DialogManager::instance) {
        Object& dialogs = DialogManager::instance->object();
        dialogs.SetParent(page);
        dialogs.Stretched().Scaled(1);
    }
    for (const auto& other : {mainMenuPage, clanPage, deckPage, coffeeShopPage, battlePassPage}) {
        if (other != &page) other->SetActive(false);
    }
}

void SceneSwitcher::ShowMainMenu() {
    ShowPage(SCENE_MENU, *mainMenuPage);
    selectBullet->StopDialogs();
    StopVoice();
}

void SceneSwitcher::ShowClan() {
    ShowPage(SCENE_CLAN, *clanPage);
    clanPage->Require<Clan>().Enable();
}

void SceneSwitcher::ShowSelectWeapon() {
    ShowPage(SCENE_SELECTBULLET, *deckPage);
    selectBullet->Initial();
}

void SceneSwitcher::ShowCoffeeShop() {
    ShowPage(SCENE_COFFEESHOP, *coffeeShopPage);
}

void SceneSwitcher::ShowBattlePass() {
    ShowPage(SCENE_BATTLEPASS, *battlePassPage);
    battlePassPage->Require<BattlePassController>().ShowCurrentPassPage();
}

// Going back is itself a page change, so it swaps the two names: from the deck back to the clan,
// lastScene becomes the deck, and a second call returns there.
void SceneSwitcher::ShowLastScene() {
    if (lastScene.empty() || lastScene == SCENE_MENU) {
        ShowMainMenu();
    } else if (lastScene == SCENE_CLAN) {
        ShowClan();
    } else if (lastScene == SCENE_SELECTBULLET) {
        ShowSelectWeapon();
    }
}

void SceneSwitcher::CloseDoor(bool isFriendlyBattle, std::string friendlyBattleMessageId) {
    _friendlyBattleMessageId = std::move(friendlyBattleMessageId);
    // A door that is already closed makes no second noise, yet the message id and the kind of
    // battle are still taken over from the latest call.
    if (!_closed) {
        PlayUiSound("MetalImpact");
        Invoke("PlaySFX", kDoorSlamDelay, &SceneSwitcher::PlaySFX);
    }
    _closed = true;
    doorCanvas->Close(isFriendlyBattle);
}

void SceneSwitcher::PlaySFX() {
    OverlapUiSound("MetalSlam");
}

void SceneSwitcher::OpenDoor() {
    _closed = false;
    _friendlyBattleMessageId.clear();
    doorCanvas->Open();
}

void SceneSwitcher::RequestJoinClan(std::string clanId) {
    requestJoinClanId = std::move(clanId);
    // The id is read from the member at each repeat, so a newer request replaces the clan that is
    // asked for.
    InvokeRepeating("requestJoinClan", 0, 1, [this] { client().JoinClan(requestJoinClanId); });
}

void SceneSwitcher::JoinClanComplete(int status, const std::string& clanId) {
    CancelInvoke("requestJoinClan");
    if (status == kJoined || status == kAlreadyMember) {
        SharedInfo::playerClan.id = clanId;
        ShowOwnClan();
    } else if (status == kRequested) {
        Toast(msg::JoinRequestSent);
    } else if (status == kRefused) {
        Toast(msg::CannotJoinClan);
    }
}

// A push may come twice, so a message whose id is already waiting is dropped. An acceptance of
// this player opens the clan and is not queued, unless the player already has a clan; then it
// waits like any other message.
void SceneSwitcher::GetClanMessageComplete(const ClanMessage& message) {
    if (FindBy(uncommitedClanMessages, &ClanMessage::MessageId, message.MessageId)) return;
    const bool acceptsMe =
        message.Type == ClanMessageType::AcceptJoin && message.TargetPlayerId == SharedInfo::playerInfo.PlayerID;
    if (acceptsMe && !SharedInfo::playerClan.HasClan()) {
        ShowOwnClan();
    } else {
        uncommitedClanMessages.push_back(message);
    }
}

void SceneSwitcher::ShowOwnClan() {
    clanPage->Require<Clan>().ShowClan(true);
}

void SceneSwitcher::LoadPlayerAmmoes() {
    InvokeRepeating("RequestPlayerAmmo", 0, 1, [] { client().RequestPlayerAmmo(); });
}

void SceneSwitcher::ReloadPlayerAmmoes() {
    // Cleared before asking, so HasAmmoList is false until the new answer has been stored.
    hasAmmoList_ = false;
    LoadPlayerAmmoes();
}

void SceneSwitcher::requestPlayerAmmoComplete(const std::vector<C_PlayerAmmo>& ammo, int rewardCount,
                                              DateTime resetTime) {
    CancelInvoke("RequestPlayerAmmo");
    battleMetalRewardResetTime = resetTime;
    recievedBattleMetalRewardCount = rewardCount;
    SharedInfo::playerInfo.PlayerAmmoes = ammo;
    // Set by the answer itself, not by its contents: an empty list counts as loaded too.
    hasAmmoList_ = true;
}
