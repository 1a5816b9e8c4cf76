#include "server/account/account.h"

#include <deque>
#include <limits>
#include <map>
#include <utility>

#include "server/core/family.h"
#include "server/core/files.h"
#include "server/core/text.h"
#include "server/players/economy.h"

namespace server {
namespace {

using namespace std::chrono_literals;

// So many new accounts come from one address in a while; more are refused, with the time until the oldest is that
// old.
constexpr std::size_t kSignUpsPerAddress = 5;
constexpr Duration kSignUpPeriod = 10min;

// When each address last made its accounts. The harness's link inside this process has no address and no limit.
struct RecentSignUps {
    std::map<std::string, std::deque<Time>> byAddress;
};

Json PlayerRecord(World& world, const Player& player) {
    const Config& config = world.tables.config;
    Json record{{"DisplayId", player.displayId},
                {"DisplayName", player.name},
                {"Gmail", player.email},
                {"Avatar", player.avatar},
                {"TutorialSteps", player.tutorialStep},
                {"Level", LevelOf(world, player)},
                {"Exp", player.xp},
                {"Metal", player.metal},
                {"Gem", player.gems},
                {"ResourcePriceMetal", config.metalPerGem},
                {"coin", player.coins},
                {"coinRequire", config.coinsPerChest},
                {"coinsChestType", NameOf(config.coinChest)},
                {"Trophy", player.trophies},
                {"Arena", ArenaOf(world, player)},
                {"WinsCount", player.wins},
                {"TankModel", player.selectedTank},
                {"TankLevel", player.Tank().level},
                {"SelectedChestType", 0}};
    if (!player.Tank().selectedSkin.empty()) record.Set("TankSkin", player.Tank().selectedSkin);
    const auto writeBoost = [&](const char* key, Time end) {
        if (end > world.Now()) record.Set(key, (end - world.Now()).count());
    };
    writeBoost("MetalCollectorBoost", player.productionBoostEnd);
    writeBoost("BoostDestroyGift", player.battleBoostEnd);
    world.Announce(RecordWritten{player, record});
    return record;
}

// The record, or the reason why there is none. An id that the server does not know can never log in, so that device
// starts afresh.
void AnswerWithRecord(const GuestRequest& request, std::string_view event) {
    if (request.world.options.maintenance) return request.Reply("WaitForServerUpdate");
    const Player* player = request.world.players.Find(request.client.playerId);
    if (!player) return request.Reply("clearData");
    if (!TurnAwayBanned(request, *player)) request.Reply(event, PlayerRecord(request.world, *player));
}

// Once for each connection, however often its client asks again, and in the order of AnswerWithRecord. A sign-in
// that is undone is told again when the client asks again.
void TellSignIn(const GuestRequest& request) {
    Client& client = request.client;
    if (client.signInTold) return;
    World& world = request.world;
    world.OnceTold([&client] { client.signInTold = true; });
    const Player* player = world.players.Find(client.playerId);
    if (world.options.maintenance) return world.journal.Notice("turned away a sign-in{}: maintenance", client.From());
    if (!player) return world.journal.Notice("turned away a sign-in{}: no such player here", client.From());
    if (player->bannedUntil > world.Now()) {
        return world.journal.Notice("turned away a sign-in of {}{}: banned until {}", JournalName(*player),
                                    client.From(), IsoText(player->bannedUntil));
    }
    world.journal.Info("signed in: {}{}", JournalName(*player), client.From());
}

void Login(const GuestRequest& request) {
    const std::string id = StringOf(request.payload["PlayerId"]);
    // Whoever leaves is told by the connection's closing, so one connection serves one player.
    const bool taken = request.world.players.Find(request.client.playerId) != nullptr;
    if (taken && id != request.client.playerId) throw Refusal("logged in as somebody else");
    request.world.post.Identify(request.client, id);
    TellSignIn(request);
    AnswerWithRecord(request, "loginComplete");
}

void GetDetails(const GuestRequest& request) {
    if (request.client.playerId.empty()) return request.Reply("login");
    AnswerWithRecord(request, "getPlayerDetailsComplete");
}

// The address comes from the device's account, not from the keyboard: it is cleaned, but never refused for a
// character that the game's fonts lack.
std::string EmailIn(const Json& payload) {
    return LowerCased(net::CleanText(StringOf(payload["GMail"]), kEmailLength));
}

void BindIfFree(World& world, Player& player, const std::string& email) {
    if (!email.empty() && !world.players.FindByEmail(email)) player.email = email;
}

// The times of the address's latest accounts, oldest first, once those of the period before have been forgotten.
std::deque<Time>& SignUpsFrom(World& world, const std::string& address) {
    auto& recent = world.Memory<RecentSignUps>().byAddress;
    for (auto entry = recent.begin(); entry != recent.end();) {
        std::deque<Time>& times = entry->second;
        while (!times.empty() && times.front() <= world.Now() - kSignUpPeriod) times.pop_front();
        entry = times.empty() ? recent.erase(entry) : std::next(entry);
    }
    return recent[address];
}

// None when the name is one the game cannot show, or when the address has made as many accounts as it may: the
// player is told why, and when to try again.
const Player* Register(const GuestRequest& request) {
    const std::string name = net::CleanText(StringOf(request.payload["displayName"]), kPlayerNameLength);
    if (name.empty() || net::UndrawnCharacter(name)) {
        const bool empty = name.empty();
        // A game that does not know this answer asks again every few seconds: the journal hears it once.
        if (!std::exchange(request.client.nameRefusalTold, true)) {
            request.world.journal.Warning("refused a sign-up{}: {}", request.client.From(),
                                          empty ? "the name is empty" : "the name has a character that is not drawn");
        }
        request.Reply("signUpRefused", {{"Name", empty ? "Empty" : "Undrawn"}});
        return nullptr;
    }
    const int avatar = request.payload["Avatar"].Int();
    const std::string email = EmailIn(request.payload);
    if (!request.client.address.empty()) {
        std::deque<Time>& times = SignUpsFrom(request.world, request.client.address);
        if (times.size() >= kSignUpsPerAddress) {
            const auto wait =
                std::chrono::ceil<std::chrono::seconds>(times.front() + kSignUpPeriod - request.world.Now());
            request.world.journal.Warning("refused a sign-up{}: too many sign-ups from one address",
                                          request.client.From());
            request.Reply("signUpRefused", {{"RetryIn", wait.count()}});
            return nullptr;
        }
        // A sign-up counts once its account is stored: one that a full disk undid made nothing.
        request.world.OnceTold([&world = request.world, address = request.client.address] {
            world.Memory<RecentSignUps>().byAddress[address].push_back(world.Now());
        });
    }
    Player& player = CreatePlayer(request.world, name, avatar);
    BindIfFree(request.world, player, email);
    request.world.post.Identify(request.client, player.id);
    request.world.journal.Info("signed up: {}{}", JournalName(player), request.client.From());
    return &player;
}

// A repeat finds the account that the first one made, and counts for nothing.
void SignUp(const GuestRequest& request) {
    const Player* known = request.world.players.Find(request.client.playerId);
    const Player* player = known ? known : Register(request);
    if (player) request.Reply("signUpComplete", {{"Id", player->id}, {"Gmail", player->email}});
}

void CheckEmail(const GuestRequest& request) {
    const Player* owner = request.world.players.FindByEmail(EmailIn(request.payload));
    request.Reply("checkGmailComplete",
                  owner ? Json{{"Id", owner->id}, {"DisplayName", owner->name}} : Json{{"Id", ""}});
}

void SetEmail(const Request& request) {
    const std::string email = EmailIn(request.payload);
    BindIfFree(request.world, request.player, email);
    request.Reply("setGmailComplete", {{"Gmail", request.player.email == email ? email : ""}});
}

// Clients keep the tables until the minor version changes. The configuration holds the server's address too.
void GetVersion(const Request& request) {
    const World& world = request.world;
    const auto minor = Crc32(world.options.publicAddress, world.tables.checksum) % std::numeric_limits<int>::max();
    request.Reply("getVersionComplete", {{"Version", Json{{"Major", world.options.majorVersion}, {"Minor", minor}}}});
}

void Ping(const GuestRequest& request) {
    request.Reply("getPong", {{"i", request.payload["i"].Int()}});
}

// The tutorial's battles are the client's own, and always exist.
void PingBotBattle(const GuestRequest& request) {
    const int asked = request.payload["i"].Int();
    const Player* player = request.world.players.Find(request.client.playerId);
    bool running = request.payload.IntOr("t", 0) == 1 || (player && player->InTutorial());
    if (player && !running) request.world.Announce(BotBattlePinged{*player, running});
    request.Reply("getAIPong", {{"i", asked}, {"game", running ? 1 : 0}});
}

}  // namespace

void AddAccount(Family& family) {
    family.OnGuest("SignUp", SignUp);
    family.OnGuest("Login", Login);
    family.OnGuest("GetPlayerDetails", GetDetails);
    family.OnGuest("CheckGmail", CheckEmail);
    family.OnGuest("SendPing", Ping);
    family.OnGuest("SendAIPing", PingBotBattle);
    family.On("SetGmail", SetEmail);
    family.On("GetVersion", GetVersion);
}

}  // namespace server
