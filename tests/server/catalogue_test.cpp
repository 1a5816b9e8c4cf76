/*
 * Checks the static game tables as a client receives them: the tests ask a server by event name
 * and compare the JSON answer with the fixture's `tables` or with fixed numbers. Two of them look
 * at balance rules instead, that ammo grows with its level and that a tank can carry a full deck.
 * The last one restarts the server on an edited copy of the tables and watches the version number
 * move, so its steps depend on their order.
 */
#include <fstream>

#include "tests/server/fixture.h"

namespace server {
namespace {

using Catalogue = ServerTest;
using testing::HasSubstr;
using testing::StartsWith;

TEST_F(Catalogue, TheAmmoTableTravelsWithEveryDamageEntry) {
    // Ids double as positions here: row 0 must carry Id 0 and so on, and `at(id)` throws if the
    // table has a gap.
    const Json answer = Beginner().Ask("RequestAvailableAmmoBuy", {}, "requestAvailableAmmoBuyComplete");
    ASSERT_EQ(answer["Ammo"].Size(), tables.ammo.size());
    for (int id = 0; id < static_cast<int>(answer["Ammo"].Size()); ++id) {
        const Json& row = answer["Ammo"][id];
        EXPECT_EQ(row["Id"], id);
        // Damage travels as one comma-separated text, so a text with two commas counts as three
        // entries.
        const auto entries = static_cast<std::size_t>(std::ranges::count(row["Damage"].Text(), ',') + 1);
        EXPECT_EQ(entries, tables.ammo.at(id).damage.size()) << id;
    }
}

TEST_F(Catalogue, AmmoGrowsAtEveryLevelThatPlayersAndBotsReach) {
    // `top` is the last level that AmmoLevel offers for the class, `botsTop` the last one up to
    // which its Value must still grow.
    struct Class {
        const char* name;
        const char* column;
        std::size_t top, botsTop;
    };
    const Json answer = Beginner().Ask("RequestAvailableAmmoBuy", {}, "requestAvailableAmmoBuyComplete");
    for (const auto& [name, column, top, botsTop] :
         {Class{"Common", "Type1", 15, 19}, Class{"Rare", "Type2", 12, 16}, Class{"Scarce", "Type3", 10, 14}}) {
        // Level 1 sits at index 0, so level 2 compares Value[1] with Value[0]. For Common the last
        // pair is Value[18] against Value[17].
        for (std::size_t level = 2; level <= botsTop; ++level) {
            EXPECT_GT(answer["Value"][level - 1][column].Float(), answer["Value"][level - 2][column].Float());
        }
        for (const Json& row : answer["AmmoLevel"].Items()) {
            // Holds in both directions: Rare must be in the row of level 12 and absent from that
            // of level 13.
            ASSERT_EQ(row.Has(name), row["Level"].Int() <= static_cast<int>(top)) << name << row;
            if (!row.Has(name)) continue;
            // The client drops a row that holds a zero.
            for (const auto& [key, amount] : row[name].Members()) EXPECT_GT(amount.Int(), 0) << name << row;
        }
    }
    EXPECT_EQ(answer["Rage"][1], (Json{{"Id", 1}, {"From", 500}, {"To", 1100}}));
}

TEST_F(Catalogue, EveryTankCanFillItsDeckAndEveryArenaBringsAmmo) {
    std::vector<int> weights;
    std::map<int, int> ammoOfArena;
    for (const auto& [id, ammo] : tables.ammo) {
        // An arena without ammo has no entry, and `operator[]` then reads 0 further down, which
        // fails the check instead of throwing.
        ++ammoOfArena[ammo.arena];
        if (ammo.arena == 0) weights.push_back(ammo.weight);
    }
    EXPECT_GE(ammoOfArena[0], 5) << "the tutorial";
    for (const auto& arena : tables.arenas) EXPECT_GE(ammoOfArena[arena.id], 5) << arena.id;

    // Once sorted, the first `deckSlots` weights make the lightest deck without a repeated ammo.
    // With weights 10, 12 and 15 and two slots that is 22, so the tank needs a payload of at least
    // 32.
    std::ranges::sort(weights);
    for (const auto& [id, tank] : tables.tanks) {
        int lightest = 0;
        for (int slot = 0; slot < tank.deckSlots; ++slot) lightest += weights.at(slot);
        EXPECT_LE(lightest, tank.payload - 10) << "the deck screen's auto-fill keeps 10 spare; tank " << id;
        EXPECT_EQ(tank.TopLevel(), id <= 10 ? 15 : 1);
    }
}

TEST_F(Catalogue, TheTablesTravelInTheFormsThatTheClientReads) {
    FakeClient& client = Beginner();
    const Json levels = client.Ask("GetEncLevels", {}, "getEncLevelsComplete");
    EXPECT_THAT(levels["l"].Text(), StartsWith("$XP%1:0:30!2:31:80!"));
    EXPECT_EQ(levels["metalCollector"].Size(), tables.levels.size());
    EXPECT_EQ(levels["a"].Size(), 7U);
    ASSERT_EQ(levels["c"].Size(), 10U);
    for (const Json& chest : levels["c"].Items()) {
        EXPECT_GE(chest["OpenTime"].Float(), 1);
        // Arenas count from 1 and positions from 0, so arena 7 is at index 6.
        EXPECT_EQ(chest["Content"][6]["Arena"], 7);
    }
    EXPECT_EQ(levels["m"][0]["Items"][0]["Content"]["Wins"], 10);

    const Json tanks = client.Ask("RequestAvailableTankBuy", {}, "requestAvailableTankBuyComplete")["Available"];
    EXPECT_EQ(tanks.Size(), 152U);
    EXPECT_EQ(tanks[0]["Level"], 1);
    EXPECT_EQ(client.Ask("RequestSkins", {}, "requestSkinsComplete")["skins"]["2"]["Skins"]["runic"]["name"]["en"],
              "Runic");
    EXPECT_EQ(client.Ask("RequestAvailableAvatarBuy", {}, "requestAvailableAvatarBuyComplete")["Available"].Size(),
              100U);
    EXPECT_EQ(client.Ask("RequestReferralGifts", {}, "requestreferralGiftsComplete").Items().back()["XPLevel"], 8);
    EXPECT_EQ(client.Ask("GetTutorialSteps", {}, "getTutorialStepsComplete")["TutorialStep"][0]["Gem"], 0);
    EXPECT_EQ(client.Ask("GetGameConfig", {}, "getGameConfigComplete")["ClanSetting"]["HealthDownOnZiroAmmo"].Size(),
              4U);
    EXPECT_EQ(Veteran().Ask("GetBundles", {}, "getBundlesComplete")["arena"][0]["Id"], "7");
}

TEST_F(Catalogue, TheMinorVersionChangesWithWhatClientsKeep) {
    const auto minorAfterRestart = [&] {
        Restart();
        return Beginner().Ask("GetVersion", {}, "getVersionComplete")["Version"]["Minor"].Int64();
    };
    const int shipped = minorAfterRestart();
    // The same content in another folder must give the same number, so the path has no part in it.
    std::filesystem::copy(options.assetsFolder / "tables", scratch / "tables");
    options.assetsFolder = scratch;
    EXPECT_EQ(minorAfterRestart(), shipped);

    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // restart reads it.
    std::ofstream(scratch / "tables/rage.json") << R"({"bounds": [0, 400, 900]})";
    // Taken before the address changes, so that the first inequality below sees only the new table
    // and the second only the new address.
    const int retuned = minorAfterRestart();
    options.publicAddress = "http://elsewhere.test";
    EXPECT_NE(retuned, shipped);
    EXPECT_NE(minorAfterRestart(), retuned);

    std::ofstream(scratch / "tables/rage.json") << "{}";
    EXPECT_THAT([&] { GameServer broken{options}; },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("rage.json")));
}

}  // namespace
}  // namespace server
