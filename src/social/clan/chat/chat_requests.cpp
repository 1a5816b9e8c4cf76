/*
 * Handles the answers to join requests and challenges, and the player's own friendly challenge.
 * Both are repeated once a second until the server settles them: answers wait in a queue that
 * SendPendingAnswer works through, and a challenge runs as a named repeating call. A challenge,
 * sent or accepted, needs a deck from TakeUpDeck first and then waits behind closed doors. The
 * completion handlers stop the repeating and open the doors again when it is called off.
 */
#include "core/pages/scene_switcher.h"
#include "core/protocol/client.h"
#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "garage/deck/deck_screen.h"
#include "menu/bars/resource_bar.h"
#include "social/clan/chat/clan_chat.h"
#include "ui/dialogs/dialog_manager.h"

namespace {

using Type = ClanMessageType;

// Counted from one sending to the next, whether it repeats an answer or starts a new one.
constexpr float kSecondsBetweenAnswers = 1;

// The handlers compare these with the plain number in the server's reply, so their order must not
// change.
enum Result { kDone, kNoClan, kNotAllowed, kCalledOff };

void WaitBehindDoors(const std::string& challengeId) {
    SceneSwitcher::instance->CloseDoor(true, challengeId);
    ResourceBarController::instance->Hide();
}

void ReopenDoors() {
    // Without closed doors nothing is waiting, and the resource bar is left as it is.
    if (!SceneSwitcher::instance->DoorIsClosed()) return;
    SceneSwitcher::instance->OpenDoor();
    ResourceBarController::instance->Show();
}

}  // namespace

void ClanChat::ClanRequest_Click(const std::string& requestPlayerId, ClanRequestProcess doWhat) {
    // The two kinds of request have different keys: a join request goes by the player's id, a
    // challenge by its message id. RequestProcessComplete looks rows up by the same keys.
    if (auto* row = FindRequest(Type::JoinRequest, &ClanMessage::PlayerId, requestPlayerId)) {
        QueueAnswer(*row, requestPlayerId, doWhat);
    }
    auto* challenge = FindRequest(Type::RequestBattle, &ClanMessage::PlayerId, requestPlayerId);
    // The deck must be taken up before the answer is queued, since ammoList is sent with it. If
    // there is no deck, the row's buttons stay live and the player can accept again after choosing
    // one.
    if (!challenge || !TakeUpDeck()) return;
    QueueAnswer(*challenge, challenge->_message.MessageId, doWhat);
    WaitBehindDoors(challenge->_message.MessageId);
}

void ClanChat::QueueAnswer(ClanRequestItem& row, const std::string& key, ClanRequestProcess doWhat) {
    row.DisableButtons();
    // A key that is already queued is not added again, so the first answer given stands.
    if (!FindBy(processingRequest, &PendingAnswer::key, key)) processingRequest.push_back({key, doWhat});
}

// One a second, and always the oldest, until the server has acknowledged it.
void ClanChat::SendPendingAnswer() {
    if (!processingRequest.empty() && processingRequestsDelay <= 0) {
        processingRequestsDelay = kSecondsBetweenAnswers;
        // The answer stays at the front after it is sent; RequestProcessComplete takes it out. If
        // A and B are queued and A is acknowledged after 1.4 seconds, A goes out at 0 and 1 and B
        // at about 2.
        client().RequestProcess(processingRequest.front().key, processingRequest.front().doWhat, ammoList);
    }
    if (processingRequestsDelay > 0) processingRequestsDelay -= Time::Delta();
}

void ClanChat::RequestProcessComplete(const std::string& requestedId, int result) {
    auto* challenge = FindRequest(Type::RequestBattle, &ClanMessage::MessageId, requestedId);
    // Worked out before the row is removed below. The id held by the scene switcher also covers a
    // challenge that has no row in the feed.
    const bool waitedFor = challenge || requestedId == SceneSwitcher::instance->_friendlyBattleMessageId;
    if (result == kCalledOff && waitedFor) ReopenDoors();
    // Whatever the result, the answer leaves the queue and its row goes. Otherwise it would be
    // sent again each second and hold up those behind it.
    std::erase_if(processingRequest, [&](const PendingAnswer& answer) { return answer.key == requestedId; });
    RemoveMessage(challenge ? challenge : FindRequest(Type::JoinRequest, &ClanMessage::PlayerId, requestedId));
}

// Makes the stored deck the one to fight with. When there is none, it offers the deck screen instead.
bool ClanChat::TakeUpDeck() {
    SceneSwitcher& switcher = *SceneSwitcher::instance;
    const auto tank = SharedInfo::cache.TankRows(SharedInfo::profileData.SelectedTankId);
    // The deck gets its number of slots from the last of the tank's rows before it is checked. A
    // DeckCount of 3 gives three slots, and a tank without rows gives none.
    std::vector<GameBullet> deck(tank.empty() ? 0 : tank.back().DeckCount.Get());
    const auto owned = switcher.HasAmmoList() ? SharedInfo::playerInfo.PlayerAmmoes : std::vector<C_PlayerAmmo>{};
    if (!SelectBullet::CheckLastDeck(owned, deck)) {
        ShowDialog("DialogNotValidAmmo", {.OKAction = {&switcher, &SceneSwitcher::ShowSelectWeapon}});
        return false;
    }
    ammoList.clear();
    for (const GameBullet& slot : deck) ammoList.push_back(slot.bltID.Get());
    SharedInfo::bullets = deck;
    return true;
}

// The request goes on repeating behind the closed doors: that is how the server knows that the challenge stands.
void ClanChat::BtnFriendlyBattle_Click() {
    // TakeUpDeck is asked last because it may open a dialog, which should not happen while loading
    // or when a challenge is already running.
    if (IsLoading() || IsInvoking("RequestFriendlyBattle") || !TakeUpDeck()) return;
    // Only the list that is sent loses its empty slots; SharedInfo::bullets keeps them.
    std::erase(ammoList, kEmptySlot);
    client().clanBattleComplete.Bind(this, &ClanChat::ClanBattleComplete);
    InvokeRepeating("RequestFriendlyBattle", 0, 1, [this] { client().ClanBattle(ClanBattleType::Friendly, ammoList); });
}

void ClanChat::ClanBattleComplete(const std::string& requestId, int result) {
    // A reply can still arrive after the challenge has ended. It must not close the doors again.
    if (!IsInvoking("RequestFriendlyBattle")) return;
    // Each repeat brings its own reply. Once the scene switcher holds the id, further replies
    // change nothing.
    if (result == kDone && requestId != SceneSwitcher::instance->_friendlyBattleMessageId) {
        battleRequestId = requestId;
        WaitBehindDoors(requestId);
        challengePanel->SetActive(true);
    } else if (result == kNoClan || result == kNotAllowed) {
        CancelInvoke("RequestFriendlyBattle");
    } else if (result == kCalledOff) {
        EndChallenge();
    }
}

void ClanChat::BtnCancelFriendlyBattle_Click() {
    // The panel stays until the server confirms. If it refuses, the challenge still stands and
    // goes on repeating.
    client().leftClanBattleComplete.Bind(this, &ClanChat::LeftClanBattleComplete);
    client().LeftClanBattle(battleRequestId);
}

void ClanChat::LeftClanBattleComplete(const std::string& reqId, int result) {
    if (result != kDone) return;
    EndChallenge();
    if (auto* row = FindRequest(Type::RequestBattle, &ClanMessage::MessageId, reqId)) row->DisableButtons();
}

void ClanChat::EndChallenge() {
    // Stopping the repeat also makes ClanBattleComplete ignore replies that are still on their
    // way.
    CancelInvoke("RequestFriendlyBattle");
    challengePanel->SetActive(false);
    ReopenDoors();
}
