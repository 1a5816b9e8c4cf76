/*
 * Walks a player through the requests that the server handles and lets each test decide what is
 * sent at each step. GoThroughEveryRequest runs the scenes in a fixed order; a scene prepares the
 * state for a request, then Try hands the event and a sound payload to the test's callback. The
 * callback must send the sound request at some point, because later steps rest on its effect: a
 * clan must exist before anyone can join it. The tests then look at the stored rows, at what the
 * two clients received and at the logged warnings.
 */
#include <set>

#include "server/core/family.h"
#include "server/families.h"
#include "tests/server/battle_fixture.h"
#include "tests/support/spoiler.h"
#include "tests/support/workload.h"

namespace server {
namespace {

using testing::IsEmpty;

// One player goes through every request that the server knows, each at a moment when it makes sense. A test says what
// the player does in place of simply sending it.
class HostileClient : public ServerTest {
protected:
    using Attack = std::function<void(FakeClient& sender, const std::string& event, const Json& sound)>;

    // The scenes share one server and two accounts, so what one leaves behind is there for the
    // next.
    void GoThroughEveryRequest(Attack attack) {
        attack_ = std::move(attack);
        SignIn();
        UseTheHomeBase();
        GoShopping();
        CollectRewards();
        FightABot();
        FightOnline();
        RunAClan();
        // A request that the server handles but no scene tries fails here by name.
        EXPECT_THAT(RequestsNotTried(), IsEmpty());
        // Refusals are expected during the walk, and a warning still untaken at the end would fail
        // the test in the fixture's destructor.
        TakeWarnings();
    }

    // Every row of every table.
    std::string Stored() {
        std::string rows;
        server->Transact([&](World& world) {
            // The query depends on the schema alone, so it is built once and kept.
            if (dumpQuery_.empty()) dumpQuery_ = DumpQuery(world.db);
            for (const Row& row : world.db.Rows(dumpQuery_)) rows += row.Text("line") + '\n';
        });
        return rows;
    }

    // Both are references to clients that the fixture owns, and Restart would destroy those
    // clients.
    FakeClient& player = Veteran("Mallory");
    FakeClient& other = Veteran("Honest");
    Spoiler spoiler{SearchSeed()};

private:
    void Try(const std::string& event, const Json& sound = {}) { TryAs(player, event, sound); }
    void TryAs(FakeClient& sender, const std::string& event, const Json& sound) {
        // Names the event in any failure that the callback reports.
        SCOPED_TRACE(event);
        tried_.insert(event);
        attack_(sender, event, sound);
    }
    Json Ask(const std::string& event, const std::string& answer) {
        // Drops older messages first, since Take returns the oldest of a name and an earlier step
        // may have left an answer of the same name.
        player.TakeNames();
        return player.Ask(event, {}, answer);
    }

    void SignIn() {
        // Logging in and signing up make sense for a guest, so each gets a fresh connection. The
        // sender is then neither `player` nor `other`, which the callbacks have to allow for.
        TryAs(Connect(), "Login", {{"PlayerId", Beginner().id}});
        TryAs(Connect(), "SignUp", {{"GMail", "a@b.c"}, {"displayName", "Eve"}, {"Avatar", 1}, {"Version", 2011}});
        TryAs(Connect(CreateNewcomer(*server, 90)), "NextTutorialStep", {{"Step", 90}});
        Try("CheckGmail", {{"GMail", "a@b.c"}});
        Try("SetGmail", {{"GMail", "m@b.c"}});
        Try("SendPing", {{"i", 1}});
        for (const char* event : {"GetPlayerDetails",
                                  "GetVersion",
                                  "RequestAvailableAmmoBuy",
                                  "RequestAvailableTankBuy",
                                  "GetEncLevels",
                                  "GetGameConfig",
                                  "RequestSkins",
                                  "RequestAvailableAvatarBuy",
                                  "RequestReferralGifts",
                                  "GetTutorialSteps",
                                  "GetBundles",
                                  "GetDownloadableAssets",
                                  "RequestPlayerTank",
                                  "RequestPlayerAmmo",
                                  "RequestProfile",
                                  "RequestPlayerAvatar",
                                  "GetLeaderBoard",
                                  "GetClanLeaderBoard",
                                  "GetPlayerPass",
                                  "GetQuests",
                                  "GetPlayerQuest",
                                  "GetReferralFriends",
                                  "GetShop"}) {
            Try(event);
        }
    }

    void UseTheHomeBase() {
        Advance(1h);
        // The inbox is replaced by a single gift, so index 0 is the one entry that can be opened.
        player.Edit([](Player& account) { account.inbox = {{.kind = InboxEntry::Kind::GemGift, .number = 5}}; });
        Try("OpenGift", {{"index", 0}});
        // Empties the second collector beforehand, so a spoiled request that happens to name it
        // finds nothing left to collect.
        player.Send("RequestMetalCollect", {{"CNumber", 2}});
        Try("RequestMetalCollect", {{"CNumber", 1}});
        Try("GetInstagramGift");
        Try("OnContactUS", {{"msg", "Hello"}});
        Try("ChangePlayerTank", {{"TankId", 2}});
        Try("ChangeTankSkin", {{"TankId", 1}, {"skinName", "melon"}});
        // UpLevel names the level to reach, while Level in UpdateAmmo names the level that the
        // ammo has now, so just the first adds 1.
        Try("RequestUpdateTank", {{"Id", 1}, {"UpLevel", player.State().tanks.at(1).level + 1}});
        Try("UpdateAmmo", {{"AmmoId", 5}, {"Level", player.State().ammo.at(5).level}});
        Try("BuyAvatar", {{"AvatarId", 2}, {"Gem", true}});
        Try("ChangePlayerAvatar", {{"AvatarId", 2}});
        Try("ClanProfile", {{"DisplayId", other.State().displayId}});
    }

    void GoShopping() {
        // Strips the tanks of everything but their level before the shop is asked, so the skins on
        // its shelves are not owned yet.
        player.Edit([](Player& account) {
            for (auto& [id, tank] : account.tanks) tank = {.level = tank.level};
        });
        const Json shop = Ask("GetShop", "getShopComplete")["shop"];
        // Builds an order from the last entry of a shelf. The skin id is the member's key, and the
        // tank id lies in the offer itself.
        const auto lastSkin = [&](const char* shelf) {
            const auto& [id, offer] = shop[shelf].Members().back();
            return Json{{"tankId", offer["TankId"]}, {"skinId", id}};
        };
        Try("OrderSkinOffer", lastSkin("Skin"));
        Try("OrderNewSkinOffer", lastSkin("NewSkinOffers"));
        Try("OrderShopOffer", {{"Type", "ChancePack"}, {"Name", shop["ChancePack"]["Name"]}});
        // One offer is ordered and a different one skipped, so neither step uses up what the other
        // needs.
        Try("OrderShopOffer", {{"Type", "GemResource"}, {"Name", "Common"}});
        Try("SkipShopOffer", {{"Type", "MetalResource"}, {"Name", "Common"}});
        Try("OrderVideoPack", {{"packId", 1}});
        Try("OrderStuff", {{"StuffId", "Metal"}, {"OrderId", shop["Metal"][0]["Id"]}});
        Try("OrderChest", {{"Type", "shop"}, {"ChestId", 1}});
        Try("OrderBoon", {{"boonId", "WELCOME"}});
        const Json pack = Ask("GetBundles", "getBundlesComplete")["occasionPack"][0];
        Try("OrderOccasionPack", {{"PackId", pack["Id"]}, {"purchase_token", ""}});
    }

    void CollectRewards() {
        const Json season = Ask("GetPlayerPass", "getPlayerPassComplete")["Result"]["result"]["CurrentPass"]["Id"];
        // The step is bought before its free reward is claimed.
        Try("BuyPassStep", {{"passId", season}, {"passStep", 1}});
        Try("ClaimBattlePass", {{"passId", season}, {"passStep", 1}, {"rewardType", "free"}});
        const Json quests = Ask("GetQuests", "getQuestsComplete")["quests"];
        Try("OpenQuest", {{"Method", 1}, {"quest", quests.Members()[0].key}});
        Try("OpenQuest", {{"Method", 2}, {"ItemId", "W_10"}});
        Try("OpenDailyGift");
        Try("OpenCoinsChest");
        // The other player must name `player` as referrer first; the gift for that friend is
        // opened afterwards, at the level of the first entry in the table.
        TryAs(other, "SetReferId", {{"referId", player.State().displayId}});
        const Json level = tables.files.at("referral_gifts")[0]["level"];
        Try("OpenRefferalFriendGift", {{"referId", other.State().displayId}, {"xpLevel", level}});
        Try("ClaimReferralTank");
    }

    static Json BrokenObject(const std::string& breaker) {
        // PID holds a real player id, not a display id, so an answer that repeated these objects
        // to the opponent would be caught by the test on ids.
        return {{"0", Json{{"Id", 0}, {"Health", 0}, {"PID", breaker}}}};
    }

    void FightABot() {
        Try("LeftSearch");
        Advance(3s);
        // While this is set, joining leads to the battle against a bot that the AI requests below
        // belong to. It is cleared at the end so that FightOnline can bring two players together.
        server->Settings().insideGame = true;
        Try("JoinBattle", kJoin);
        Try("ReadyForBattle");
        Try("SendAIPing", {{"i", 1}, {"t", 0}});
        Try("AIRequestNextTurn", {{"Turn", 2}});
        // The bot's health of 0 decides the battle, after which the result can be asked for and
        // the chest handled.
        Try("AIHealthDone", {{"health", 900}, {"AIhealth", 0}, {"BattleObjects", BrokenObject(player.id)}});
        Try("RequestGameResult");
        // All three actions concern chest number 1, and opening it comes last.
        for (const char* action : {"start", "video", "openWithGem"}) {
            Try("OrderChest", {{"Type", "battle"}, {"Action", action}, {"Num", 1}});
        }
        server->Settings().insideGame = false;
    }

    void FightOnline() {
        Advance(3s);
        // Both players join before either reports ready, since there is no battle to be ready for
        // until the two have met.
        for (FakeClient* each : {&player, &other}) each->Send("JoinBattle", kJoin);
        for (FakeClient* each : {&player, &other}) each->Send("ReadyForBattle");
        // Both sides report each stage of a turn. The other side goes first, so the battle waits
        // for `player` alone while the callback sends what it likes.
        const auto report = [&](const char* event, const Json& sound) {
            other.Send(event, sound);
            Try(event, sound);
        };
        // Two whole turns are played, because a turn takes one way to end the move and one way to
        // end the aiming. Together they cover all four events.
        for (const auto& [moved, aimed] : {std::pair{"TimeUpMove", "TargetDone"}, {"FuelDone", "TimeUpTarget"}}) {
            Try("SendBattleMSG", {{"msgId", 1}});
            Try("SendTankPositionToServer", {{"x", 300}});
            report(moved, {{"x", 300}, {"y", 320}, {"r", 5}});
            report("RequestTargetMode", {});
            Try("SendTankTargetToServer", {{"angle", 45}});
            report(aimed, {{"power", 80}, {"angle", 45}, {"fired", true}, {"bulletId", 5}});
            report("RequestFireMode", {});
            Try("SendDistroyBattleObject", {{"BattleObject", 0}, {"PlayerId", other.State().displayId}});
            report("HealthDone", {{"Health", 900}, {"WasteHealth", 10}, {"BattleObjects", BrokenObject(other.id)}});
            report("RequestNextTurn", {{"Map", std::vector{300, 310, 320}}});
        }
        Try("LeftBattle");
        other.Send("RequestGameResult");
        Advance(1min);
    }

    void RunAClan() {
        Json charter{{"Name", "Owls"},  {"Flag", 2},         {"Banner", "Hoot"},
                     {"Province", "0"}, {"MinTrophyReq", 0}, {"AcceptRequire", true}};
        Try("CreateClan", charter);
        Try("UpdateClan", charter);
        // The callback may have left the clan with a spoiled charter, so the sound one is sent
        // once more. The steps below need it, above all AcceptRequire, which turns joining into a
        // request to be accepted.
        player.Send("UpdateClan", charter);
        const Json clan = Ask("GetClan", "getClanComplete")["Clan"]["Id"];
        const std::string mate = other.State().displayId;
        // Set changes the charter itself, which is fine here because nothing uses it afterwards.
        Try("SearchClan", charter.Set("MemberCountFrom", 1).Set("MemberCountTo", 20));
        Try("GetClan", {{"ClanId", clan}});
        Try("GetClanMembers", {{"Id", clan}});
        TryAs(other, "JoinClan", {{"ClanId", clan}});
        // The applicant's display id serves as the id of the request to join.
        Try("RequestProcess", {{"ReqId", mate}, {"DoWhat", 0}});
        Try("ChangeMemberPos", {{"MemberId", mate}, {"Pos", 1}});
        Try("ClanMessage", {{"Message", "Hello"}, {"Id", "1"}});
        Try("ClanPushMessage", {{"Message", "Hello"}});
        const Json challenge{{"Type", 0}, {"Deck", kJoin["Deck"]}};
        Try("ClanBattle", challenge);
        Try("LeftClanBattle", {{"ReqId", "1"}});
        // This challenge comes from the other player, so that `player` can accept it.
        // RequestProcess serves both for joining and for challenges, and here it also carries a
        // deck.
        const Json id = other.Ask("ClanBattle", challenge, "clanBattleComplete").TextOr("ReqId");
        Try("RequestProcess", {{"ReqId", id}, {"DoWhat", 0}, {"Deck", kJoin["Deck"]}});
        Try("RevokeMember", {{"MemberId", mate}});
        Try("LeftMember");
        Advance(1h);
    }

    std::vector<std::string> RequestsNotTried() {
        std::vector<std::string> missing;
        for (const std::string& event : HandledEvents(options)) {
            if (!tried_.contains(event)) missing.push_back(event);
        }
        return missing;
    }

    static std::string DumpQuery(Database& db) {
        // Lets SQLite write the query from its own schema. A table t with columns a and b becomes
        // SELECT quote("a") || ',' || quote("b") AS line FROM t, and the tables are joined by
        // UNION ALL. Without quote, a single NULL would turn the whole line into NULL.
        return db
            .One(R"(SELECT group_concat('SELECT ' || (SELECT group_concat('quote("' || name || '")', ' || '','' || ')
                    FROM pragma_table_info(each.name)) || ' AS line FROM ' || name, ' UNION ALL ') AS query
                    FROM sqlite_master AS each WHERE type = 'table')")
            ->Text("query");
    }

    Attack attack_;
    std::set<std::string> tried_;
    std::string dumpQuery_;
};

TEST_F(HostileClient, ARefusedRequestChangesNothingAndTellsNobody) {
    int refusals = 0;
    // A warning is the sign of a refusal. A spoiled request that brings none was accepted and may
    // change what it likes.
    GoThroughEveryRequest([&](FakeClient& sender, const std::string& event, const Json& sound) {
        std::string before = Stored();
        for (const Json& spoiled : spoiler.WithOneFault(sound, Rounds(60, 20))) {
            TakeWarnings();
            // The sender may be a third client, so its messages are cleared as well; where it is
            // one of the two, the second clearing finds nothing.
            for (FakeClient* each : {&sender, &player, &other}) each->TakeNames();
            sender.Send(event, spoiled);
            // exchange returns the old rows while `before` already holds the new ones. This has to
            // run for accepted requests too, or their changes would be blamed on the next refusal.
            const bool changed = std::exchange(before, Stored()) != before;
            if (TakeWarnings().empty()) continue;
            ++refusals;
            EXPECT_FALSE(changed) << spoiled;
            for (FakeClient* each : {&sender, &player, &other}) EXPECT_THAT(each->TakeNames(), IsEmpty()) << spoiled;
        }
        // The sound request goes last, so that the spoiled ones meet the state it was meant for
        // and the walk can go on.
        sender.Send(event, sound);
    });
    // Without a lower bound the test would also pass if nothing were ever refused.
    EXPECT_GT(refusals, 500);
}

// The sound request goes first, and takes whatever is free.
TEST_F(HostileClient, AnEmptyWalletBuysNothing) {
    const auto belongings = [](const Player& account) {
        std::vector<std::tuple<int, int, std::size_t>> tanks;
        for (const auto& [id, tank] : account.tanks) tanks.emplace_back(tank.level, tank.cards, tank.skins.size());
        return std::tuple(account.gems, account.metal, account.coins, account.xp, account.trophies, account.ammo,
                          account.avatars, tanks);
    };
    GoThroughEveryRequest([&](FakeClient& sender, const std::string& event, const Json& sound) {
        sender.Send(event, sound);
        // A guest has no account to compare.
        if (sender.id.empty()) return;
        // Taken after the sound request, so restoring it keeps what that request did, undoes
        // whatever the spoiled ones changed and refills the purse for later steps.
        const Player rich = sender.State();
        sender.Edit([](Player& account) { account.gems = account.metal = account.coins = 0; });
        const auto before = belongings(sender.State());
        for (const Json& spoiled : spoiler.WithOneFault(sound, Rounds(60, 20))) {
            sender.Send(event, spoiled);
            ASSERT_TRUE(belongings(sender.State()) == before) << spoiled;
        }
        sender.Edit([&](Player& account) { account = rich; });
    });
}

// A player id is a login credential.
TEST_F(HostileClient, NoAnswerGivesAwayTheOtherPlayersId) {
    GoThroughEveryRequest([&](FakeClient& sender, const std::string& event, const Json& sound) {
        sender.Send(event, sound);
        // Each player's messages are searched for the id of the other; a player's own id may
        // appear. Messages that the server sent unasked are covered too, since everything received
        // is read.
        for (const auto& [reader, secret] : {std::pair{&player, other.id}, {&other, player.id}}) {
            for (const auto& [name, payload] : std::exchange(reader->received, {})) {
                EXPECT_EQ(payload.Dump().find(secret), std::string::npos) << name;
            }
        }
    });
}

// Every member of every request in its turn holds the player id, and so does the name of an event.
TEST_F(HostileClient, NoWarningQuotesThePlayerId) {
    std::vector<std::string> warnings;
    GoThroughEveryRequest([&](FakeClient& sender, const std::string& event, const Json& sound) {
        if (sound.IsObject()) {
            // Works on a copy, so one member at a time is replaced and the others stay sound.
            for (const auto& [key, value] : sound.Members()) sender.Send(event, Json(sound).Set(key, player.id));
        }
        sender.Send(event, player.id);
        sender.Send(player.id);
        sender.Send(event, sound);
        // Collected at each step, because GoThroughEveryRequest throws away what is left at the
        // end.
        std::ranges::move(TakeWarnings(), std::back_inserter(warnings));
    });
    EXPECT_GT(warnings.size(), 200U);
    for (const std::string& line : warnings) EXPECT_EQ(line.find(player.id), std::string::npos) << line;
}

// Whatever a line holds, it reaches the log valid and on one line.
TEST_F(HostileClient, TheLogGetsEveryLineValidAndWhole) {
    // The lone byte D8 is not valid UTF-8 and becomes the replacement character. The other marks
    // are valid but would break the line or turn its direction, so they are written out as visible
    // escapes.
    server->Transact([](World& world) { world.journal.Warning("broken \xD8, moved\u2028\u0085 and \u202Eturned"); });
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre("broken \uFFFD, moved\\u2028\\u0085 and \\u202Eturned"));
}

// Every text of every request in its turn comes wrapped in controls, direction overrides and invisible characters,
// none of which is kept or reaches the other player. What is only said back to the sender may keep them.
TEST_F(HostileClient, NoInvisibleCharacterIsKeptOrPassedOn) {
    const std::string wrapper = "\u202E\u200B\u2066";
    // The length is given because the text starts with a zero byte, which would otherwise end it.
    // It counts 1 + 3 + 2 + 3 bytes and the literal's closing zero.
    const std::string tail = std::string("\0\u2028\u0085\u2069", 10);
    const auto unseen = [](const std::string& text) {
        // JSON text shows a zero byte as an escape, which is searched for here. A raw zero byte
        // cannot be a mark in this list, as it would read as an empty string, so it is looked for
        // separately below.
        for (const char* mark : {"\u202E", "\u200B", "\u2066", "\u2069", "\u2028", "\u0085", "\\u0000"}) {
            if (text.find(mark) != std::string::npos) return true;
        }
        return text.find('\0') != std::string::npos;
    };
    int wrapped = 0;
    GoThroughEveryRequest([&](FakeClient& sender, const std::string& event, const Json& sound) {
        // The reader is the one of the two who did not send; for a guest it is `other`.
        FakeClient& reader = &sender == &other ? player : other;
        for (FakeClient* each : {&player, &other}) each->TakeNames();
        if (sound.IsObject()) {
            for (const auto& [key, value] : sound.Members()) {
                if (!value.IsString()) continue;
                ++wrapped;
                sender.Send(event, Json(sound).Set(key, wrapper + value.Text() + tail));
            }
        }
        sender.Send(event, sound);
        for (const auto& [name, payload] : std::exchange(reader.received, {})) {
            EXPECT_FALSE(unseen(payload.Dump())) << name;
        }
    });
    EXPECT_GT(wrapped, 40);
    // Looks at the whole database once at the end, which covers texts that were stored but never
    // sent to anyone.
    EXPECT_FALSE(unseen(Stored()));
}

TEST_F(HostileClient, LettersCannotFillTheDisk) {
    // Written before the flood, to show that one player's letters do not push out another's.
    other.Send("OnContactUS", {{"msg", "A fair question"}});
    const auto flood = [&] {
        for (int i = 0; i < 100; ++i) player.Send("OnContactUS", {{"msg", "Spam"}});
        return Stored().size();
    };
    const std::size_t size = flood();
    // The second hundred adds nothing to the size, so the number of letters kept has reached its
    // limit within the first. No warning is taken in this test, so the flood must also pass
    // without one.
    EXPECT_EQ(flood(), size);
    player.Send("OnContactUS", {{"msg", "Sorry"}});
    // The newest letter is still kept at the limit, so older ones by the same player must make
    // room.
    EXPECT_THAT(Stored(), testing::AllOf(testing::HasSubstr("A fair question"), testing::HasSubstr("Sorry")));
}

}  // namespace
}  // namespace server
