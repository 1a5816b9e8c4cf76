/*
 * Follows a player through sign-in, with the tables, version, id and bundles stored on the device,
 * against a server that the test can change, stop or cut off. The fixture's game keeps its data
 * folder over a quit, so a test can sign in, spoil something stored, and sign in again to see what
 * is reused, fetched anew or thrown away. The wire serves both as a record, whose counts of sent
 * requests show where data came from, and as the place where answers are lost, altered or
 * repeated. Those records outlive a quit, so tests that judge a second run clear them first.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "core/sign_in/sign_in.h"
#include "core/state/shared_info.h"
#include "core/util/xml.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "msg/sign_in.h"
#include "platform/services.h"
#include "server/core/world.h"
#include "server/game_server.h"
#include "tests/net/python_peer.h"
#include "tests/support/stored.h"
#include "tools/harness/harness.h"
#include "ui/text/text.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kAssetList = "getDownloadableAssetsComplete";

// Joins the cached tables into one string, so that two sign-ins can be compared at once. Bullets
// are written out as id, total damage, weight and type, the other tables through their serializer.
// Order counts: the same rows in another order give another string.
std::string TablesInMemory() {
    using TovLibrary::Serialize;
    const Cache& cache = SharedInfo::cache;
    std::string ammo;
    for (const GameBullet& bullet : cache.AllBulletsInfo) {
        ammo += fmt::format("{} {} {} {};", bullet.bltID.Get(), bullet.TotalDamage(), bullet.Weight, int(bullet.type));
    }
    return ammo + Serialize(cache.updateAmmoValues) + Serialize(cache.ammoUpdateRequires) +
           Serialize(cache.rageLevels) + Serialize(cache.AllTanks) + Serialize(cache.skins) + Serialize(cache.avatars) +
           Serialize(cache.biuldingLevels.Exp) + Serialize(cache.biuldingLevels.IronMill) + Serialize(cache.arenas) +
           Serialize(cache.allChests) + Serialize(cache.mainQuests) + Serialize(cache.referralFriendGifts) +
           Serialize(cache.gameConfigs) + Serialize(SharedInfo::TutorialGifts);
}

class StoredPlayer : public testing::Test {
protected:
    void SignInAgain() {
        game.Quit();
        // Without this the requests of the earlier sign-in would still be counted, and
        // FetchedTables would be true even when the tables came from the device.
        game.wire().sent.clear();
        game.SignIn();
    }

    bool FetchedTables() { return game.wire().CountSent("GetEncLevels") > 0; }
    // Gives the menu ten seconds and returns false rather than failing, so a test can also expect
    // that the game stays out.
    bool ReachesMenu() {
        return game.WaitFor([] { return Scenes::Current() == "mainMenuScene"; }, 10);
    }
    fs::path BundleFile(const char* name) { return game.DataFolder() / "assetbundles" / name; }

    // Starts the game, and gives the server's next answer of that name in place of handing it over.
    Json Intercept(const std::string& event) {
        std::optional<Json> answer;
        // Returning true loses the message, so the game goes on waiting while the test holds a
        // copy of the payload.
        game.wire().lose = [&](const WireMessage& message) {
            if (message.name == event) answer = message.payload;
            return message.name == event;
        };
        game.Launch();
        game.WaitFor([&] { return answer.has_value(); });
        // The predicate refers to a local variable, so it must be gone before this method returns.
        // Clearing it also lets later answers of the same name through. If none came in time,
        // value() below throws and the test fails.
        game.wire().lose = {};
        return answer.value();
    }

    Harness game;
};

TEST_F(StoredPlayer, ReachesTheMenuFromTheServersTablesAndThenFromTheDevice) {
    game.Launch();
    game.Until("mainMenuScene", 8);
    EXPECT_TRUE(FetchedTables());
    EXPECT_EQ(SharedInfo::playerInfo.Name, "Sardar");
    EXPECT_EQ(SharedInfo::playerInfo.PlayerID, game.PlayerId());
    // Compared with the server's own rows and not with a fixed number, so the table may grow
    // without a change here.
    std::size_t serverRows = 0;
    game.server().Transact([&](server::World& world) { serverRows = world.tables.ammo.size(); });
    EXPECT_EQ(SharedInfo::cache.AllBulletsInfo.size(), serverRows);
    EXPECT_TRUE(game.Sees("lastPicture"));
    const std::string fetched = TablesInMemory();
    // Eight quiet seconds in the menu must neither raise the network banner nor leave the scene
    // fade behind.
    EXPECT_FALSE(game.WaitFor([&] { return game.Sees("CanvasNetworkState/panel"); }, 8));
    EXPECT_FALSE(World::Find("CrossFade"));

    // The second sign-in asks for no tables and still ends up with equal ones, so they were read
    // from the device.
    SignInAgain();
    EXPECT_FALSE(FetchedTables());
    EXPECT_TRUE(SharedInfo::cache.ArenaBundles);
    EXPECT_TRUE(TablesInMemory() == fetched);
}

TEST_F(StoredPlayer, ASecondSignInOfTheRunStartsTheAnalyticsOnce) {
    game.SignIn();
    // Sends the running game back to sign-in without a quit. The general analytics must not start
    // twice in one run, while the attribution starts with both sign-ins.
    game.wire().Push("login");
    game.Until("SignUp");
    game.Until("mainMenuScene");
    const auto& events = platform::Device().analytics.Events();
    EXPECT_EQ(std::ranges::count(events, "start"), 1);
    EXPECT_EQ(std::ranges::count(events, "attribution start"), 2);
}

// The first half of the bar is simulated over `fakeTime`; the held load of the menu fills the rest up to where it
// stops.
TEST_F(StoredPlayer, TheBarClimbsToHalfAndTheLoadWaitsOutTheSimulatedHalf) {
    game.SignIn();
    game.Quit();
    // The first sign-in has already received the bundles' answer. Left in the list, it would set
    // lastTableAt at once and make the measured wait too long.
    game.wire().received.clear();
    game.Launch();
    std::vector<int> percents;
    float fakeTime = 0;
    std::optional<float> lastTableAt;
    std::optional<float> loadShownAt;  // the bar's second half moves
    // Serves as the wait's condition and samples the bar on the way, until the menu is reached.
    // The sign-in scene may be absent at some of these moments, so it is looked up each time.
    const auto watch = [&] {
        const auto& received = game.wire().received;
        if (!lastTableAt &&
            std::ranges::any_of(received, [](const auto& m) { return m.name == "getBundlesComplete"; })) {
            lastTableAt = Time::Now();
        }
        if (const Object* scene = World::Find("SignIn")) {
            const SignIn& signIn = scene->Require<SignIn>();
            fakeTime = signIn.fakeTime;
            const auto percent = ParseInt(Split(signIn.txtLoadingPercent->text, '%').front());
            // Notes a percent when it differs from the last one: 7, 8, 8, 9 becomes 7, 8, 9. A
            // long rest at 50 thus counts once, while falling back to 50 later would count again
            // and fail the check below.
            if (percent && (percents.empty() || percents.back() != *percent)) percents.push_back(*percent);
            if (percent > 50 && !loadShownAt) loadShownAt = Time::Now();
        }
        return Scenes::Current() == "mainMenuScene";
    };
    ASSERT_TRUE(game.WaitFor(watch));
    ASSERT_TRUE(lastTableAt && loadShownAt);
    // From the last table on, the whole simulated half has to pass before the bar may go beyond
    // 50, with a tenth of a second on top.
    EXPECT_GT(*loadShownAt - *lastTableAt, fakeTime + 0.1f);
    ASSERT_FALSE(percents.empty());
    // The first number shown belongs to 0.15 seconds of the simulated half. A fakeTime of 2.5, for
    // example, would give 0.15 / 2.5 * 50 = 3.
    EXPECT_EQ(percents.front(), ToInt(0.15f / fakeTime * 50));
    EXPECT_TRUE(std::ranges::is_sorted(percents));
    EXPECT_EQ(std::ranges::count(percents, 50), 1);
    EXPECT_EQ(percents.back(), 95);
}

TEST_F(StoredPlayer, FetchesTheTablesAgainWhenTheStoredOnesAreStaleOrDamaged) {
    game.SignIn();
    const std::string fetched = TablesInMemory();
    // Each entry spoils one thing: a version number, the text of one table, or the presence of
    // another. The cases share one store, so each relies on the fetch of the one before having
    // mended it.
    const std::pair<const char*, void (*)()> spoilers[] = {
        {"minor", [] { Stored().SetInt(PlayerPrefKeys::VersionMinor, 7); }},
        {"major", [] { Stored().SetInt(PlayerPrefKeys::VersionMajor, 2010); }},
        {"cut off", [] { Stored().SetString(PlayerPrefKeys::CacheChests, "<ArrayOfC_ArenaChest><C_Are"); }},
        {"missing", [] { Stored().DeleteKey(PlayerPrefKeys::CacheAvatars); }},
    };
    for (const auto& [what, spoil] : spoilers) {
        spoil();
        SignInAgain();
        EXPECT_TRUE(FetchedTables()) << what;
        // Compared inside EXPECT_TRUE so that a failure prints the name of the case and not two
        // long dumps of tables.
        EXPECT_TRUE(TablesInMemory() == fetched) << what;
    }
}

TEST_F(StoredPlayer, GetsInOverALossyWireAndWithAQuotedId) {
    const std::string id = game.PlayerId();
    // The stored id is wrapped in literal quotation marks. The game must sign in as the same
    // player and end up with the bare id.
    Stored().SetString(PlayerPrefKeys::PlayerId, '"' + id + '"');
    game.wire().faults = {.drop = 0.25f, .duplicate = 0.5f, .delay = 1.5f};
    game.Launch();
    game.Until("mainMenuScene", 90);
    EXPECT_EQ(game.PlayerId(), id);
}

TEST_F(StoredPlayer, RepeatedAnswersStartNothingAgain) {
    game.Launch();
    game.WaitFor([&] { return FetchedTables(); });
    // Loops over a copy, because pushing may add to the list of received messages and invalidate
    // its iterators. The answers are repeated while the sign-in is still under way, and none may
    // trigger its request again.
    for (const auto& [name, payload] : std::vector(game.wire().received)) game.wire().Push(name, payload);
    game.Until("mainMenuScene");
    for (const char* request : {"GetVersion", "GetDownloadableAssets", "GetEncLevels"}) {
        EXPECT_EQ(game.wire().CountSent(request), 1) << request;
    }
}

TEST_F(StoredPlayer, KeepsTheBuiltInRageLevelsWhenTheAnswerHasNone) {
    // Taken before the launch, when no answer from the server can have replaced the built-in
    // levels yet.
    const std::string builtIn = TovLibrary::Serialize(SharedInfo::cache.rageLevels);
    Json answer = Intercept("requestAvailableAmmoBuyComplete");
    // Makes sure that the answer normally carries the levels; otherwise erasing them would prove
    // nothing.
    ASSERT_TRUE(answer.Has("Rage"));
    answer.Erase("Rage");
    game.wire().Push("requestAvailableAmmoBuyComplete", answer);
    game.Until("mainMenuScene");
    EXPECT_EQ(TovLibrary::Serialize(SharedInfo::cache.rageLevels), builtIn);
}

TEST_F(StoredPlayer, AnOutdatedGameStopsAtTheUpdateDialog) {
    game.server().Settings().majorVersion = 2012;
    game.Launch();
    game.Until("DialogUpdate");
    // Neither the back key nor following the link may get the player past the dialog. One link is
    // opened, and the dialog is still there after ten seconds of waiting for the menu.
    game.Back();
    game.Tap("btnYes");
    EXPECT_EQ(platform::Device().links.Opened().size(), 1u);
    EXPECT_EQ(Stored().GetInt(PlayerPrefKeys::VersionMinor), -1);
    EXPECT_FALSE(ReachesMenu());
    EXPECT_TRUE(game.Sees("DialogUpdate"));

    // With a lower major version on the server the same game gets in again.
    game.server().Settings().majorVersion = 2010;
    SignInAgain();
}

TEST_F(StoredPlayer, ABanShowsTheTimeLeftAndEndsTheGame) {
    // 51 hours and 30 minutes are 2 days, 3 hours and a half. The spare half hour keeps the
    // reading at "2d 3h" while the test runs.
    game.EditPlayer(
        [](server::Player& player) { player.bannedUntil = Time::Wall() + std::chrono::minutes(51 * 60 + 30); });
    Stored().SetString(PlayerPrefKeys::Language, "English");
    game.Launch();
    game.Until("DialogBanned");
    // Leaves time in which a login could be repeated; the count below must still be one.
    game.Wait(3);
    EXPECT_TRUE(game.Reads("2d 3h"));
    EXPECT_EQ(game.wire().CountSent("Login"), 1);
    game.Tap("btnOK");
    EXPECT_TRUE(World::IsQuitRequested());
}

TEST_F(StoredPlayer, MaintenanceHoldsEvenALoadUnderWayUntilTheRetry) {
    game.Launch();
    // The stored major version marks a sign-in that has begun but has not reached the menu, so the
    // notice arrives in the middle of the load.
    game.WaitFor([] { return Stored().HasKey(PlayerPrefKeys::VersionMajor); });
    game.server().Settings().maintenance = true;
    game.wire().Push("WaitForServerUpdate");
    EXPECT_FALSE(ReachesMenu());

    game.Tap("btnRetry");
    // The first retry meets a server still under maintenance: the dialog has to go and then come
    // back. The second retry, after maintenance ends, leads on to the menu.
    game.UntilGone("DialogServerUpdating");
    game.Until("DialogServerUpdating");
    game.server().Settings().maintenance = false;
    game.Tap("btnRetry");
    game.Until("mainMenuScene");
    game.Wait(2);
    // Counts the long-lived objects by name. A restart that created a second copy of one would
    // raise its count to 2 and fail here.
    std::map<std::string, int> copies;
    for (const Object* object : World::LongLived().children()) EXPECT_EQ(++copies[object->name], 1) << object->name;
}

// The server clears what is its own: the id and the tables. The switches are the device's.
TEST_F(StoredPlayer, AnIdThatTheServerDoesNotKnowClearsThatServersShare) {
    Stored().SetString(PlayerPrefKeys::PlayerId, "NO SUCH&PLAYER");
    Stored().SetString(PlayerPrefKeys::CacheAmmo, "<stale/>");
    Stored().SetInt(PlayerPrefKeys::PlayMusic, 0);
    game.Launch();
    ASSERT_TRUE(game.WaitFor([] { return SharedInfo::battleData.MapId == 0; })) << "no first battle was set up";
    EXPECT_EQ(game.PlayerId(), "");
    EXPECT_FALSE(Stored().HasKey(PlayerPrefKeys::CacheAmmo));
    EXPECT_FALSE(SharedInfo::settings.PlayMusic);
}

TEST_F(StoredPlayer, ADamagedBundleIsFetchedAgainAndStrayFilesGo) {
    game.SignIn();
    const auto intact = ReadFile(BundleFile("avatars"));
    ASSERT_TRUE(intact);
    WriteFile(BundleFile("avatars"), "rubbish");
    WriteFile(BundleFile("stray"), "left over");
    game.Quit();
    game.Launch();
    // The total covers the damaged file alone, so the intact bundles are not fetched again. Whole
    // kilobytes are shown: 5000 bytes would read "4KB / 4KB".
    const std::string complete = fmt::format("{0}KB / {0}KB", intact->size() / 1024);
    EXPECT_TRUE(game.WaitFor([&] { return game.Reads(complete); }));
    game.Until("mainMenuScene");
    EXPECT_TRUE(ReadFile(BundleFile("avatars")) == intact);
    EXPECT_FALSE(fs::exists(BundleFile("stray")));
}

TEST_F(StoredPlayer, ABadDownloadStoresNothingAndStartsOver) {
    const Json real = Intercept(kAssetList);
    const auto& [address, bundles] = real["data"].Members().at(0);
    const Json crc = bundles["avatars"];
    // In order: a wrong checksum, an address without the file, a name that climbs out of the
    // bundle folder, a local file address, and an empty list. All must end in the failure dialog
    // with no avatars file stored.
    const Json lists[] = {
        {{address, Json{{"avatars", 1}}}},
        {{address + "/nowhere", Json{{"avatars", crc}}}},
        {{address, Json{{"../bundles/avatars", crc}}}},
        {{"file://" + AssetPath("served/bundles").string(), Json{{"avatars", crc}}}},
        Json::Object(),
    };
    for (const Json& list : lists) {
        game.Quit();
        // Launches the game and swallows the real list, so that the one pushed next is what the
        // game gets to work with.
        Intercept(kAssetList);
        game.wire().Push(kAssetList, {{"data", list}});
        game.Until("DialogDownloadFailed");
        EXPECT_FALSE(fs::exists(BundleFile("avatars")));
    }
    // The loop ends with the game at the dialog of the last list. The wire loses nothing any more,
    // so the retry gets the real list and succeeds.
    game.Tap("btnOK");
    game.Until("mainMenuScene");
}

// Its size only feeds the bar: a file that arrives whole is kept although its size could not be had, and the next
// sign-in fetches it no more, while the rest of the list comes from the game's own server.
TEST_F(StoredPlayer, AFileThatArrivesWholeIsKeptWhenItsSizeCouldNotBeHad) {
    const PythonPeer peer("server");
    // The first line that the peer prints completes the address with its port. The path then leads
    // to the same served bundles, by way of the peer's route that gives no size.
    const std::string sizeless =
        "http://127.0.0.1:" + peer.ReadLine() + "/sizeless" + AssetPath("served/bundles").string();
    const Json real = Intercept(kAssetList);
    const auto& [address, bundles] = real["data"].Members().at(0);
    Json others = bundles;
    others.Erase("avatars");
    // The first list names just the avatars and is expected to end in the dialog, though the file
    // stays. The second adds the remaining bundles from the real address, and with it the sign-in
    // can finish.
    const Json alone{{sizeless, Json{{"avatars", bundles["avatars"]}}}};
    const Json withTheRest{{sizeless, Json{{"avatars", bundles["avatars"]}}}, {address, others}};

    game.wire().Push(kAssetList, {{"data", alone}});
    game.Until("DialogDownloadFailed");
    EXPECT_TRUE(ReadFile(BundleFile("avatars")) == ReadFile(AssetPath("served/bundles/avatars")));

    game.wire().lose = [](const WireMessage& message) { return message.name == kAssetList; };
    // Counted before the tap, so that a higher count means a request made by the retry. The real
    // answer is lost meanwhile, and the prepared list takes its place.
    const int asked = game.wire().CountSent("GetDownloadableAssets");
    game.Tap("btnOK");
    ASSERT_TRUE(game.WaitFor([&] { return game.wire().CountSent("GetDownloadableAssets") > asked; }));
    game.wire().lose = {};
    game.wire().Push(kAssetList, {{"data", withTheRest}});
    game.Until("mainMenuScene");
    EXPECT_FALSE(game.Sees("DialogDownloadFailed"));
}

// A file holds nothing that cannot be fetched again, while a folder may hold the player's own things.
TEST_F(StoredPlayer, AFileInThePlaceOfTheBundleFolderMakesWayForIt) {
    game.SignIn();
    game.Quit();
    fs::remove_all(game.DataFolder() / "assetbundles");
    WriteFile(game.DataFolder() / "assetbundles", "");
    game.SignIn();
    // A regular file at this path also proves that its parent is a folder again.
    EXPECT_TRUE(fs::is_regular_file(BundleFile("avatars")));
}

TEST_F(StoredPlayer, ABundleThatCannotBeSavedNamesTheFolderAndOffersAWayOut) {
    // A folder that is not empty stands where the file belongs, so the bundle cannot be written
    // there.
    fs::create_directories(BundleFile("avatars") / "in the way");
    game.Launch();
    game.Until("DialogCannotStore");
    EXPECT_FALSE(game.Sees("DialogDownloadFailed"));
    EXPECT_TRUE(game.Reads((game.DataFolder() / "assetbundles").string()));
    game.Tap("btnOK");
    // The obstacle is still in place, so trying again has to close the dialog and bring it back.
    // Once the folder is removed, an ordinary sign-in works.
    game.UntilGone("DialogCannotStore");
    game.Until("DialogCannotStore");
    game.Tap("btnLeave");
    EXPECT_TRUE(World::IsQuitRequested());

    game.Quit();
    fs::remove_all(BundleFile("avatars"));
    game.SignIn();
}

TEST_F(StoredPlayer, SlowAnswersShowABannerUntilTheyRecover) {
    game.SignIn();
    game.wire().lose = [](const WireMessage& message) { return message.name == "getPong"; };
    // Lost pongs must stay unremarked for 3.5 seconds and show the banner within 3 more, so a
    // brief delay does not alarm the player.
    EXPECT_FALSE(game.WaitFor([&] { return game.Sees("LowSpeed"); }, 3.5f));
    game.Until("LowSpeed", 3);
    game.wire().lose = {};
    game.UntilGone("CanvasNetworkState/panel", 6);
}

TEST_F(StoredPlayer, OutlastsAServerRestartByItselfOrByTheReconnectButton) {
    game.SignIn();
    game.StopServer();
    game.Until("Disconnected");
    game.StartServer();
    game.UntilGone("CanvasNetworkState/panel");
    // The link came back without a new sign-in, hence still a single login. The button in the
    // second half goes through the sign-in scene instead, and it is pressed while the server is
    // still down.
    EXPECT_EQ(game.wire().CountSent("Login"), 1);

    game.StopServer();
    game.Until("Disconnected");
    game.Wait(1);
    EXPECT_TRUE(game.Reads(Text(msg::Reconnect)));
    game.Tap("btnReconnect");
    game.Until("SignUp");
    game.StartServer();
    game.Until("mainMenuScene");
    EXPECT_FALSE(game.WaitFor([&] { return game.Sees("CanvasNetworkState/panel"); }, 8));
}

}  // namespace
